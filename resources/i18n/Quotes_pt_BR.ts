<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Quotes</name>
    <message id="quote.0">
        <source>Well begun is half done. – Aristotle</source>
        <translation>Começar bem é ter feito metade. – Aristóteles</translation>
    </message>
    <message id="quote.1">
        <source>We are what we repeatedly do. Excellence, then, is not an act, but a habit. – Will Durant</source>
        <translation>Somos o que repetidamente fazemos. A excelência, portanto, não é um ato, mas um hábito. – Will Durant</translation>
    </message>
    <message id="quote.2">
        <source>A journey of a thousand miles begins with a single step. – Lao Tzu</source>
        <translation>Uma jornada de mil milhas começa com um único passo. – Lao-Tsé</translation>
    </message>
    <message id="quote.3">
        <source>Habit is habit, and not to be flung out of the window by any man, but coaxed downstairs a step at a time. – Mark Twain</source>
        <translation>Hábito é hábito: ninguém o joga pela janela, mas pode conduzi-lo escada abaixo, um degrau de cada vez. – Mark Twain</translation>
    </message>
    <message id="quote.4">
        <source>The chains of habit are generally too small to be felt until they are too strong to be broken. – Samuel Johnson</source>
        <translation>As correntes do hábito costumam ser leves demais para serem sentidas, até ficarem fortes demais para serem quebradas. – Samuel Johnson</translation>
    </message>
    <message id="quote.5">
        <source>Courage is resistance to fear, mastery of fear, not absence of fear. – Mark Twain</source>
        <translation>Coragem é resistência ao medo, domínio do medo, não ausência de medo. – Mark Twain</translation>
    </message>
    <message id="quote.6">
        <source>I learned that courage was not the absence of fear, but the triumph over it. – Nelson Mandela</source>
        <translation>Aprendi que a coragem não é a ausência do medo, mas o triunfo sobre ele. – Nelson Mandela</translation>
    </message>
    <message id="quote.7">
        <source>Life is either a daring adventure or nothing. – Helen Keller</source>
        <translation>A vida é uma aventura ousada ou não é nada. – Helen Keller</translation>
    </message>
    <message id="quote.8">
        <source>Never give in, never give in, never, never, never, never. – Winston Churchill</source>
        <translation>Nunca desistam, nunca desistam, nunca, nunca, nunca, nunca. – Winston Churchill</translation>
    </message>
    <message id="quote.9">
        <source>Courage is rightly esteemed the first of human qualities because it is the quality which guarantees all others. – Winston Churchill</source>
        <translation>A coragem é, com razão, considerada a primeira das qualidades humanas, porque é a qualidade que garante todas as outras. – Winston Churchill</translation>
    </message>
    <message id="quote.10">
        <source>We become just by doing just acts, temperate by doing temperate acts, brave by doing brave acts. – Aristotle</source>
        <translation>Tornamo-nos justos praticando atos justos, moderados praticando atos moderados, corajosos praticando atos corajosos. – Aristóteles</translation>
    </message>
    <message id="quote.11">
        <source>One swallow does not make a summer, nor does one fine day. – Aristotle</source>
        <translation>Uma andorinha só não faz verão, nem um só dia bonito. – Aristóteles</translation>
    </message>
    <message id="quote.12">
        <source>It is not because things are difficult that we do not dare; it is because we do not dare that they are difficult. – Seneca</source>
        <translation>Não é porque as coisas são difíceis que não ousamos; é porque não ousamos que elas são difíceis. – Sêneca</translation>
    </message>
    <message id="quote.13">
        <source>To command oneself is the greatest command. – Seneca</source>
        <translation>Comandar a si mesmo é o maior dos comandos. – Sêneca</translation>
    </message>
    <message id="quote.14">
        <source>While we are postponing, life speeds by. – Seneca</source>
        <translation>Enquanto adiamos, a vida passa correndo. – Sêneca</translation>
    </message>
    <message id="quote.15">
        <source>There is no easy way from the earth to the stars. – Seneca</source>
        <translation>Não há caminho fácil da Terra até as estrelas. – Sêneca</translation>
    </message>
    <message id="quote.16">
        <source>No man is free who is not master of himself. – Epictetus</source>
        <translation>Não é livre quem não é senhor de si mesmo. – Epicteto</translation>
    </message>
    <message id="quote.17">
        <source>First say to yourself what you would be; and then do what you have to do. – Epictetus</source>
        <translation>Primeiro diga a si mesmo o que você quer ser; depois faça o que tem de ser feito. – Epicteto</translation>
    </message>
    <message id="quote.18">
        <source>Every habit and faculty is maintained and increased by the corresponding actions. – Epictetus</source>
        <translation>Todo hábito e toda capacidade se mantêm e crescem pelas ações correspondentes. – Epicteto</translation>
    </message>
    <message id="quote.19">
        <source>No great thing is created suddenly, any more than a bunch of grapes or a fig. – Epictetus</source>
        <translation>Nada de grandioso nasce de repente, assim como não nasce de repente um cacho de uvas ou um figo. – Epicteto</translation>
    </message>
    <message id="quote.20">
        <source>The impediment to action advances action. What stands in the way becomes the way. – Marcus Aurelius</source>
        <translation>O obstáculo à ação faz a ação avançar. O que está no caminho se torna o caminho. – Marco Aurélio</translation>
    </message>
    <message id="quote.21">
        <source>Waste no more time arguing about what a good man should be. Be one. – Marcus Aurelius</source>
        <translation>Não perca mais tempo discutindo como deve ser um homem bom. Seja um. – Marco Aurélio</translation>
    </message>
    <message id="quote.22">
        <source>Do not act as if you were going to live ten thousand years. While you live, while it is in your power, be good. – Marcus Aurelius</source>
        <translation>Não viva como se fosse viver dez mil anos. Enquanto você vive, enquanto está ao seu alcance, seja bom. – Marco Aurélio</translation>
    </message>
    <message id="quote.23">
        <source>He who conquers others is strong; he who conquers himself is mighty. – Lao Tzu</source>
        <translation>Quem vence os outros é forte; quem vence a si mesmo é poderoso. – Lao-Tsé</translation>
    </message>
    <message id="quote.24">
        <source>He who knows that enough is enough will always have enough. – Lao Tzu</source>
        <translation>Quem sabe que o suficiente basta sempre terá o suficiente. – Lao-Tsé</translation>
    </message>
    <message id="quote.25">
        <source>To have faults and not to reform them, this, indeed, should be pronounced having faults. – Confucius</source>
        <translation>Ter defeitos e não corrigi-los: isso, sim, é ter defeitos. – Confúcio</translation>
    </message>
    <message id="quote.26">
        <source>When you have faults, do not fear to abandon them. – Confucius</source>
        <translation>Quando tiver defeitos, não tenha medo de abandoná-los. – Confúcio</translation>
    </message>
    <message id="quote.27">
        <source>Knowing is not enough; we must apply. Willing is not enough; we must do. – Johann Wolfgang von Goethe</source>
        <translation>Não basta saber, é preciso aplicar. Não basta querer, é preciso fazer. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.28">
        <source>Whoever strives with ceaseless effort, him we can redeem. – Johann Wolfgang von Goethe</source>
        <translation>Quem se esforça sem cessar, a esse podemos redimir. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.29">
        <source>Not art and science serve alone; patience must in the work be shown. – Johann Wolfgang von Goethe</source>
        <translation>Não bastam a arte e a ciência: a obra também pede paciência. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.30">
        <source>He who has a why to live can bear almost any how. – Friedrich Nietzsche</source>
        <translation>Quem tem um porquê para viver suporta quase qualquer como. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.31">
        <source>What does not kill me makes me stronger. – Friedrich Nietzsche</source>
        <translation>O que não me mata me fortalece. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.32">
        <source>The snake which cannot cast its skin perishes. – Friedrich Nietzsche</source>
        <translation>A serpente que não consegue trocar de pele morre. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.33">
        <source>He who considers too much will achieve little. – Friedrich Schiller</source>
        <translation>Quem pondera demais pouco realiza. – Friedrich Schiller</translation>
    </message>
    <message id="quote.34">
        <source>It is with people as with bicycles: only while moving can they comfortably keep their balance. – Albert Einstein</source>
        <translation>As pessoas são como bicicletas: só conseguem manter o equilíbrio com facilidade enquanto estão em movimento. – Albert Einstein</translation>
    </message>
    <message id="quote.35">
        <source>Strength does not come from physical capacity. It comes from an indomitable will. – Mahatma Gandhi</source>
        <translation>A força não vem da capacidade física. Vem de uma vontade indomável. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.36">
        <source>If we could change ourselves, the tendencies in the world would also change. – Mahatma Gandhi</source>
        <translation>Se pudéssemos mudar a nós mesmos, as tendências do mundo também mudariam. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.37">
        <source>Courage is the most important of all the virtues, because without courage you can't practice any other virtue consistently. – Maya Angelou</source>
        <translation>A coragem é a mais importante de todas as virtudes, porque sem coragem não se pode praticar nenhuma outra virtude com constância. – Maya Angelou</translation>
    </message>
    <message id="quote.38">
        <source>Although the world is full of suffering, it is full also of the overcoming of it. – Helen Keller</source>
        <translation>Embora o mundo esteja cheio de sofrimento, ele também está cheio de superação. – Helen Keller</translation>
    </message>
    <message id="quote.39">
        <source>You gain strength, courage and confidence by every experience in which you really stop to look fear in the face. – Eleanor Roosevelt</source>
        <translation>Você ganha força, coragem e confiança a cada experiência em que realmente para e encara o medo de frente. – Eleanor Roosevelt</translation>
    </message>
    <message id="quote.40">
        <source>Always bear in mind that your own resolution to succeed is more important than any other one thing. – Abraham Lincoln</source>
        <translation>Tenha sempre em mente que a sua própria decisão de vencer é mais importante do que qualquer outra coisa. – Abraham Lincoln</translation>
    </message>
    <message id="quote.41">
        <source>An ounce of prevention is worth a pound of cure. – Benjamin Franklin</source>
        <translation>Mais vale prevenir do que remediar. – Benjamin Franklin</translation>
    </message>
    <message id="quote.42">
        <source>He that can have patience can have what he will. – Benjamin Franklin</source>
        <translation>Quem sabe ter paciência pode ter o que quiser. – Benjamin Franklin</translation>
    </message>
    <message id="quote.43">
        <source>Little strokes fell great oaks. – Benjamin Franklin</source>
        <translation>Pequenos golpes derrubam grandes carvalhos. – Benjamin Franklin</translation>
    </message>
    <message id="quote.44">
        <source>Genius is one per cent inspiration and ninety-nine per cent perspiration. – Thomas Edison</source>
        <translation>Genialidade é um por cento inspiração e noventa e nove por cento transpiração. – Thomas Edison</translation>
    </message>
    <message id="quote.45">
        <source>Failure is only the opportunity more intelligently to begin again. – Henry Ford</source>
        <translation>O fracasso é apenas a oportunidade de recomeçar de forma mais inteligente. – Henry Ford</translation>
    </message>
    <message id="quote.46">
        <source>The first wealth is health. – Ralph Waldo Emerson</source>
        <translation>A primeira riqueza é a saúde. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.47">
        <source>Adopt the pace of nature: her secret is patience. – Ralph Waldo Emerson</source>
        <translation>Adote o ritmo da natureza: o segredo dela é a paciência. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.48">
        <source>He has not learned the lesson of life who does not every day surmount a fear. – Ralph Waldo Emerson</source>
        <translation>Não aprendeu a lição da vida quem não vence um medo a cada dia. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.49">
        <source>A man is rich in proportion to the number of things which he can afford to let alone. – Henry David Thoreau</source>
        <translation>Um homem é rico na proporção do número de coisas de que pode abrir mão. – Henry David Thoreau</translation>
    </message>
    <message id="quote.50">
        <source>Our life is frittered away by detail. Simplify, simplify. – Henry David Thoreau</source>
        <translation>Nossa vida se desperdiça em detalhes. Simplifique, simplifique. – Henry David Thoreau</translation>
    </message>
    <message id="quote.51">
        <source>The two most powerful warriors are patience and time. – Leo Tolstoy</source>
        <translation>Os dois guerreiros mais poderosos são a paciência e o tempo. – Liev Tolstói</translation>
    </message>
    <message id="quote.52">
        <source>Great works are performed not by strength but by perseverance. – Samuel Johnson</source>
        <translation>As grandes obras não se realizam pela força, mas pela perseverança. – Samuel Johnson</translation>
    </message>
    <message id="quote.53">
        <source>Abstinence is as easy to me as temperance would be difficult. – Samuel Johnson</source>
        <translation>Para mim, a abstinência é tão fácil quanto a moderação seria difícil. – Samuel Johnson</translation>
    </message>
    <message id="quote.54">
        <source>The conquest of self is the first and best of all victories. – Plato</source>
        <translation>Vencer a si mesmo é a primeira e a melhor de todas as vitórias. – Platão</translation>
    </message>
    <message id="quote.55">
        <source>Dripping water hollows out stone. – Ovid</source>
        <translation>Água mole em pedra dura tanto bate até que fura. – Ovídio</translation>
    </message>
    <message id="quote.56">
        <source>Resist beginnings; too late is the medicine prepared when the disease has gained strength by long delay. – Ovid</source>
        <translation>Resista aos começos: tarde demais se prepara o remédio quando o mal já ganhou força com a longa demora. – Ovídio</translation>
    </message>
    <message id="quote.57">
        <source>Be patient and tough; some day this pain will be useful to you. – Ovid</source>
        <translation>Tenha paciência e seja firme: um dia esta dor lhe será útil. – Ovídio</translation>
    </message>
    <message id="quote.58">
        <source>He who has begun has half done. Dare to be wise; begin! – Horace</source>
        <translation>Quem começou já fez metade. Ouse ser sábio; comece! – Horácio</translation>
    </message>
    <message id="quote.59">
        <source>Nothing is enough for the man to whom enough is too little. – Epicurus</source>
        <translation>Nada basta para quem o suficiente é pouco. – Epicuro</translation>
    </message>
    <message id="quote.60">
        <source>Never suffer an exception to occur till the new habit is securely rooted in your life. – William James</source>
        <translation>Não permita nenhuma exceção até que o novo hábito esteja bem enraizado na sua vida. – William James</translation>
    </message>
    <message id="quote.61">
        <source>Seize the very first possible opportunity to act on every resolution you make. – William James</source>
        <translation>Aproveite a primeira oportunidade possível para agir de acordo com cada decisão que você tomar. – William James</translation>
    </message>
    <message id="quote.62">
        <source>Habit is, as it were, a second nature. – Cicero</source>
        <translation>O hábito é, por assim dizer, uma segunda natureza. – Cícero</translation>
    </message>
    <message id="quote.63">
        <source>Nine tenths of our happiness depend on health alone. – Arthur Schopenhauer</source>
        <translation>Nove décimos da nossa felicidade dependem apenas da saúde. – Arthur Schopenhauer</translation>
    </message>
    <message id="quote.64">
        <source>For the possible to come about, the impossible must be attempted again and again. – Hermann Hesse</source>
        <translation>Para que o possível aconteça, é preciso tentar o impossível repetidas vezes. – Hermann Hesse</translation>
    </message>
    <message id="quote.65">
        <source>And in every beginning there dwells a magic that protects us and helps us to live. – Hermann Hesse</source>
        <translation>E em todo começo mora uma magia que nos protege e nos ajuda a viver. – Hermann Hesse</translation>
    </message>
    <message id="quote.66">
        <source>Great things are done by a series of small things brought together. – Vincent van Gogh</source>
        <translation>Grandes coisas são feitas de uma série de pequenas coisas reunidas. – Vincent van Gogh</translation>
    </message>
    <message id="quote.67">
        <source>How wonderful it is that nobody need wait a single moment before starting to improve the world. – Anne Frank</source>
        <translation>Que maravilha é que ninguém precise esperar um único instante para começar a melhorar o mundo. – Anne Frank</translation>
    </message>
    <message id="quote.68">
        <source>If there is no struggle, there is no progress. – Frederick Douglass</source>
        <translation>Se não há luta, não há progresso. – Frederick Douglass</translation>
    </message>
    <message id="quote.69">
        <source>The only thing we have to fear is fear itself. – Franklin D. Roosevelt</source>
        <translation>A única coisa que devemos temer é o próprio medo. – Franklin D. Roosevelt</translation>
    </message>
    <message id="quote.70">
        <source>If you can't fly then run, if you can't run then walk, if you can't walk then crawl, but whatever you do you have to keep moving forward. – Martin Luther King Jr.</source>
        <translation>Se você não pode voar, corra; se não pode correr, ande; se não pode andar, rasteje; mas, seja o que for, continue seguindo em frente. – Martin Luther King Jr.</translation>
    </message>
    <message id="quote.71">
        <source>Have courage to use your own understanding! – Immanuel Kant</source>
        <translation>Tenha a coragem de servir-se do seu próprio entendimento! – Immanuel Kant</translation>
    </message>
    <message id="quote.72">
        <source>Drop by drop is the water pot filled; likewise the wise man, gathering it little by little, fills himself with good. – Buddha</source>
        <translation>Gota a gota se enche o pote de água; assim também o sábio, juntando pouco a pouco, se enche do bem. – Buda</translation>
    </message>
</context>
</TS>
