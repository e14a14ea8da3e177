<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Quotes</name>
    <message id="quote.0">
        <source>Well begun is half done. – Aristotle</source>
        <translation>Chi ben comincia è a metà dell'opera. – Aristotele</translation>
    </message>
    <message id="quote.1">
        <source>We are what we repeatedly do. Excellence, then, is not an act, but a habit. – Will Durant</source>
        <translation>Siamo ciò che facciamo ripetutamente. L'eccellenza, dunque, non è un atto, ma un'abitudine. – Will Durant</translation>
    </message>
    <message id="quote.2">
        <source>A journey of a thousand miles begins with a single step. – Lao Tzu</source>
        <translation>Anche un viaggio di mille miglia comincia con un solo passo. – Lao Tzu</translation>
    </message>
    <message id="quote.3">
        <source>Habit is habit, and not to be flung out of the window by any man, but coaxed downstairs a step at a time. – Mark Twain</source>
        <translation>L'abitudine è l'abitudine: nessuno può buttarla dalla finestra, bisogna accompagnarla giù per le scale un gradino alla volta. – Mark Twain</translation>
    </message>
    <message id="quote.4">
        <source>The chains of habit are generally too small to be felt until they are too strong to be broken. – Samuel Johnson</source>
        <translation>Le catene dell'abitudine sono di solito troppo sottili per essere sentite, finché non diventano troppo forti per essere spezzate. – Samuel Johnson</translation>
    </message>
    <message id="quote.5">
        <source>Courage is resistance to fear, mastery of fear, not absence of fear. – Mark Twain</source>
        <translation>Il coraggio è resistenza alla paura, dominio della paura, non assenza di paura. – Mark Twain</translation>
    </message>
    <message id="quote.6">
        <source>I learned that courage was not the absence of fear, but the triumph over it. – Nelson Mandela</source>
        <translation>Ho imparato che il coraggio non è l'assenza di paura, ma il trionfo su di essa. – Nelson Mandela</translation>
    </message>
    <message id="quote.7">
        <source>Life is either a daring adventure or nothing. – Helen Keller</source>
        <translation>La vita o è un'avventura audace o non è niente. – Helen Keller</translation>
    </message>
    <message id="quote.8">
        <source>Never give in, never give in, never, never, never, never. – Winston Churchill</source>
        <translation>Non arrendetevi mai, mai, mai, mai, mai. – Winston Churchill</translation>
    </message>
    <message id="quote.9">
        <source>Courage is rightly esteemed the first of human qualities because it is the quality which guarantees all others. – Winston Churchill</source>
        <translation>Il coraggio è giustamente considerato la prima delle qualità umane, perché è la qualità che garantisce tutte le altre. – Winston Churchill</translation>
    </message>
    <message id="quote.10">
        <source>We become just by doing just acts, temperate by doing temperate acts, brave by doing brave acts. – Aristotle</source>
        <translation>Diventiamo giusti compiendo azioni giuste, temperanti compiendo azioni temperanti, coraggiosi compiendo azioni coraggiose. – Aristotele</translation>
    </message>
    <message id="quote.11">
        <source>One swallow does not make a summer, nor does one fine day. – Aristotle</source>
        <translation>Una rondine non fa primavera, né la fa un solo giorno di sole. – Aristotele</translation>
    </message>
    <message id="quote.12">
        <source>It is not because things are difficult that we do not dare; it is because we do not dare that they are difficult. – Seneca</source>
        <translation>Non è perché le cose sono difficili che non osiamo; è perché non osiamo che sono difficili. – Seneca</translation>
    </message>
    <message id="quote.13">
        <source>To command oneself is the greatest command. – Seneca</source>
        <translation>Comandare a se stessi è il più grande dei comandi. – Seneca</translation>
    </message>
    <message id="quote.14">
        <source>While we are postponing, life speeds by. – Seneca</source>
        <translation>Mentre rimandiamo, la vita corre via. – Seneca</translation>
    </message>
    <message id="quote.15">
        <source>There is no easy way from the earth to the stars. – Seneca</source>
        <translation>Non c'è via facile dalla terra alle stelle. – Seneca</translation>
    </message>
    <message id="quote.16">
        <source>No man is free who is not master of himself. – Epictetus</source>
        <translation>Non è libero chi non è padrone di se stesso. – Epitteto</translation>
    </message>
    <message id="quote.17">
        <source>First say to yourself what you would be; and then do what you have to do. – Epictetus</source>
        <translation>Prima di' a te stesso chi vuoi essere, poi fa' ciò che devi fare. – Epitteto</translation>
    </message>
    <message id="quote.18">
        <source>Every habit and faculty is maintained and increased by the corresponding actions. – Epictetus</source>
        <translation>Ogni abitudine e ogni facoltà si conserva e si accresce con le azioni corrispondenti. – Epitteto</translation>
    </message>
    <message id="quote.19">
        <source>No great thing is created suddenly, any more than a bunch of grapes or a fig. – Epictetus</source>
        <translation>Nessuna grande cosa nasce all'improvviso, come non nasce all'improvviso un grappolo d'uva o un fico. – Epitteto</translation>
    </message>
    <message id="quote.20">
        <source>The impediment to action advances action. What stands in the way becomes the way. – Marcus Aurelius</source>
        <translation>L'ostacolo all'azione fa avanzare l'azione. Ciò che sbarra la strada diventa la strada. – Marco Aurelio</translation>
    </message>
    <message id="quote.21">
        <source>Waste no more time arguing about what a good man should be. Be one. – Marcus Aurelius</source>
        <translation>Non perdere più tempo a discutere di come dovrebbe essere un uomo buono. Siilo. – Marco Aurelio</translation>
    </message>
    <message id="quote.22">
        <source>Do not act as if you were going to live ten thousand years. While you live, while it is in your power, be good. – Marcus Aurelius</source>
        <translation>Non vivere come se dovessi vivere diecimila anni. Finché vivi, finché è in tuo potere, sii buono. – Marco Aurelio</translation>
    </message>
    <message id="quote.23">
        <source>He who conquers others is strong; he who conquers himself is mighty. – Lao Tzu</source>
        <translation>Chi vince gli altri è forte; chi vince se stesso è potente. – Lao Tzu</translation>
    </message>
    <message id="quote.24">
        <source>He who knows that enough is enough will always have enough. – Lao Tzu</source>
        <translation>Chi sa che abbastanza è abbastanza avrà sempre abbastanza. – Lao Tzu</translation>
    </message>
    <message id="quote.25">
        <source>To have faults and not to reform them, this, indeed, should be pronounced having faults. – Confucius</source>
        <translation>Avere difetti e non correggerli: questo sì che vuol dire avere difetti. – Confucio</translation>
    </message>
    <message id="quote.26">
        <source>When you have faults, do not fear to abandon them. – Confucius</source>
        <translation>Quando hai dei difetti, non temere di abbandonarli. – Confucio</translation>
    </message>
    <message id="quote.27">
        <source>Knowing is not enough; we must apply. Willing is not enough; we must do. – Johann Wolfgang von Goethe</source>
        <translation>Sapere non basta, bisogna applicare. Volere non basta, bisogna fare. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.28">
        <source>Whoever strives with ceaseless effort, him we can redeem. – Johann Wolfgang von Goethe</source>
        <translation>Chi sempre si affanna e si sforza, noi lo possiamo salvare. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.29">
        <source>Not art and science serve alone; patience must in the work be shown. – Johann Wolfgang von Goethe</source>
        <translation>Non bastano arte e scienza: nell'opera si deve mostrare pazienza. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.30">
        <source>He who has a why to live can bear almost any how. – Friedrich Nietzsche</source>
        <translation>Chi ha un perché per vivere può sopportare quasi ogni come. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.31">
        <source>What does not kill me makes me stronger. – Friedrich Nietzsche</source>
        <translation>Ciò che non mi uccide mi rende più forte. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.32">
        <source>The snake which cannot cast its skin perishes. – Friedrich Nietzsche</source>
        <translation>Il serpente che non può cambiare pelle muore. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.33">
        <source>He who considers too much will achieve little. – Friedrich Schiller</source>
        <translation>Chi riflette troppo concluderà poco. – Friedrich Schiller</translation>
    </message>
    <message id="quote.34">
        <source>It is with people as with bicycles: only while moving can they comfortably keep their balance. – Albert Einstein</source>
        <translation>Le persone sono come le biciclette: riescono a stare in equilibrio solo finché si muovono. – Albert Einstein</translation>
    </message>
    <message id="quote.35">
        <source>Strength does not come from physical capacity. It comes from an indomitable will. – Mahatma Gandhi</source>
        <translation>La forza non deriva dalle capacità fisiche, ma da una volontà indomabile. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.36">
        <source>If we could change ourselves, the tendencies in the world would also change. – Mahatma Gandhi</source>
        <translation>Se riuscissimo a cambiare noi stessi, cambierebbero anche le tendenze del mondo. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.37">
        <source>Courage is the most important of all the virtues, because without courage you can't practice any other virtue consistently. – Maya Angelou</source>
        <translation>Il coraggio è la più importante di tutte le virtù, perché senza coraggio non puoi praticare nessun'altra virtù con costanza. – Maya Angelou</translation>
    </message>
    <message id="quote.38">
        <source>Although the world is full of suffering, it is full also of the overcoming of it. – Helen Keller</source>
        <translation>Anche se il mondo è pieno di sofferenza, è pieno anche del suo superamento. – Helen Keller</translation>
    </message>
    <message id="quote.39">
        <source>You gain strength, courage and confidence by every experience in which you really stop to look fear in the face. – Eleanor Roosevelt</source>
        <translation>Acquisti forza, coraggio e fiducia da ogni esperienza in cui ti fermi davvero a guardare la paura in faccia. – Eleanor Roosevelt</translation>
    </message>
    <message id="quote.40">
        <source>Always bear in mind that your own resolution to succeed is more important than any other one thing. – Abraham Lincoln</source>
        <translation>Tieni sempre a mente che la tua determinazione a riuscire conta più di qualsiasi altra cosa. – Abraham Lincoln</translation>
    </message>
    <message id="quote.41">
        <source>An ounce of prevention is worth a pound of cure. – Benjamin Franklin</source>
        <translation>Un grammo di prevenzione vale più di un chilo di cura. – Benjamin Franklin</translation>
    </message>
    <message id="quote.42">
        <source>He that can have patience can have what he will. – Benjamin Franklin</source>
        <translation>Chi sa avere pazienza può avere ciò che vuole. – Benjamin Franklin</translation>
    </message>
    <message id="quote.43">
        <source>Little strokes fell great oaks. – Benjamin Franklin</source>
        <translation>Piccoli colpi abbattono grandi querce. – Benjamin Franklin</translation>
    </message>
    <message id="quote.44">
        <source>Genius is one per cent inspiration and ninety-nine per cent perspiration. – Thomas Edison</source>
        <translation>Il genio è per l'uno per cento ispirazione e per il novantanove per cento sudore. – Thomas Edison</translation>
    </message>
    <message id="quote.45">
        <source>Failure is only the opportunity more intelligently to begin again. – Henry Ford</source>
        <translation>Il fallimento è solo l'occasione per ricominciare in modo più intelligente. – Henry Ford</translation>
    </message>
    <message id="quote.46">
        <source>The first wealth is health. – Ralph Waldo Emerson</source>
        <translation>La prima ricchezza è la salute. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.47">
        <source>Adopt the pace of nature: her secret is patience. – Ralph Waldo Emerson</source>
        <translation>Adotta il ritmo della natura: il suo segreto è la pazienza. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.48">
        <source>He has not learned the lesson of life who does not every day surmount a fear. – Ralph Waldo Emerson</source>
        <translation>Non ha imparato la lezione della vita chi non supera ogni giorno una paura. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.49">
        <source>A man is rich in proportion to the number of things which he can afford to let alone. – Henry David Thoreau</source>
        <translation>Un uomo è ricco in proporzione al numero di cose di cui può fare a meno. – Henry David Thoreau</translation>
    </message>
    <message id="quote.50">
        <source>Our life is frittered away by detail. Simplify, simplify. – Henry David Thoreau</source>
        <translation>La nostra vita si sbriciola nei dettagli. Semplifica, semplifica. – Henry David Thoreau</translation>
    </message>
    <message id="quote.51">
        <source>The two most powerful warriors are patience and time. – Leo Tolstoy</source>
        <translation>I due guerrieri più potenti sono la pazienza e il tempo. – Lev Tolstoj</translation>
    </message>
    <message id="quote.52">
        <source>Great works are performed not by strength but by perseverance. – Samuel Johnson</source>
        <translation>Le grandi opere non si compiono con la forza, ma con la perseveranza. – Samuel Johnson</translation>
    </message>
    <message id="quote.53">
        <source>Abstinence is as easy to me as temperance would be difficult. – Samuel Johnson</source>
        <translation>Per me l'astinenza è tanto facile quanto sarebbe difficile la moderazione. – Samuel Johnson</translation>
    </message>
    <message id="quote.54">
        <source>The conquest of self is the first and best of all victories. – Plato</source>
        <translation>La vittoria su se stessi è la prima e la migliore di tutte le vittorie. – Platone</translation>
    </message>
    <message id="quote.55">
        <source>Dripping water hollows out stone. – Ovid</source>
        <translation>La goccia scava la pietra. – Ovidio</translation>
    </message>
    <message id="quote.56">
        <source>Resist beginnings; too late is the medicine prepared when the disease has gained strength by long delay. – Ovid</source>
        <translation>Opponiti al male sul nascere: la medicina arriva troppo tardi quando il male si è rafforzato per il lungo indugio. – Ovidio</translation>
    </message>
    <message id="quote.57">
        <source>Be patient and tough; some day this pain will be useful to you. – Ovid</source>
        <translation>Sii paziente e tenace: un giorno questo dolore ti sarà utile. – Ovidio</translation>
    </message>
    <message id="quote.58">
        <source>He who has begun has half done. Dare to be wise; begin! – Horace</source>
        <translation>Chi ha cominciato è a metà dell'opera. Abbi il coraggio di essere saggio: comincia! – Orazio</translation>
    </message>
    <message id="quote.59">
        <source>Nothing is enough for the man to whom enough is too little. – Epicurus</source>
        <translation>Niente basta a chi trova troppo poco ciò che basta. – Epicuro</translation>
    </message>
    <message id="quote.60">
        <source>Never suffer an exception to occur till the new habit is securely rooted in your life. – William James</source>
        <translation>Non concederti mai un'eccezione finché la nuova abitudine non ha messo salde radici nella tua vita. – William James</translation>
    </message>
    <message id="quote.61">
        <source>Seize the very first possible opportunity to act on every resolution you make. – William James</source>
        <translation>Cogli la primissima occasione possibile per mettere in pratica ogni proposito che fai. – William James</translation>
    </message>
    <message id="quote.62">
        <source>Habit is, as it were, a second nature. – Cicero</source>
        <translation>L'abitudine è, per così dire, una seconda natura. – Cicerone</translation>
    </message>
    <message id="quote.63">
        <source>Nine tenths of our happiness depend on health alone. – Arthur Schopenhauer</source>
        <translation>Nove decimi della nostra felicità dipendono soltanto dalla salute. – Arthur Schopenhauer</translation>
    </message>
    <message id="quote.64">
        <source>For the possible to come about, the impossible must be attempted again and again. – Hermann Hesse</source>
        <translation>Perché il possibile si realizzi, bisogna tentare sempre di nuovo l'impossibile. – Hermann Hesse</translation>
    </message>
    <message id="quote.65">
        <source>And in every beginning there dwells a magic that protects us and helps us to live. – Hermann Hesse</source>
        <translation>E in ogni inizio abita una magia che ci protegge e ci aiuta a vivere. – Hermann Hesse</translation>
    </message>
    <message id="quote.66">
        <source>Great things are done by a series of small things brought together. – Vincent van Gogh</source>
        <translation>Le grandi cose si fanno mettendo insieme una serie di piccole cose. – Vincent van Gogh</translation>
    </message>
    <message id="quote.67">
        <source>How wonderful it is that nobody need wait a single moment before starting to improve the world. – Anne Frank</source>
        <translation>Che meraviglia che nessuno debba aspettare un solo istante prima di cominciare a migliorare il mondo. – Anna Frank</translation>
    </message>
    <message id="quote.68">
        <source>If there is no struggle, there is no progress. – Frederick Douglass</source>
        <translation>Se non c'è lotta, non c'è progresso. – Frederick Douglass</translation>
    </message>
    <message id="quote.69">
        <source>The only thing we have to fear is fear itself. – Franklin D. Roosevelt</source>
        <translation>L'unica cosa di cui dobbiamo avere paura è la paura stessa. – Franklin D. Roosevelt</translation>
    </message>
    <message id="quote.70">
        <source>If you can't fly then run, if you can't run then walk, if you can't walk then crawl, but whatever you do you have to keep moving forward. – Martin Luther King Jr.</source>
        <translation>Se non puoi volare, corri; se non puoi correre, cammina; se non puoi camminare, striscia; ma qualunque cosa tu faccia, devi continuare ad andare avanti. – Martin Luther King Jr.</translation>
    </message>
    <message id="quote.71">
        <source>Have courage to use your own understanding! – Immanuel Kant</source>
        <translation>Abbi il coraggio di servirti della tua intelligenza! – Immanuel Kant</translation>
    </message>
    <message id="quote.72">
        <source>Drop by drop is the water pot filled; likewise the wise man, gathering it little by little, fills himself with good. – Buddha</source>
        <translation>Goccia dopo goccia si riempie la brocca; così il saggio, raccogliendo poco a poco, si riempie di bene. – Buddha</translation>
    </message>
</context>
</TS>
