<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quotes</name>
    <message id="quote.0">
        <source>Well begun is half done. – Aristotle</source>
        <translation>Gut begonnen ist halb gewonnen. – Aristoteles</translation>
    </message>
    <message id="quote.1">
        <source>We are what we repeatedly do. Excellence, then, is not an act, but a habit. – Will Durant</source>
        <translation>Wir sind, was wir wiederholt tun. Vortrefflichkeit ist daher keine einzelne Handlung, sondern eine Gewohnheit. – Will Durant</translation>
    </message>
    <message id="quote.2">
        <source>A journey of a thousand miles begins with a single step. – Lao Tzu</source>
        <translation>Auch eine Reise von tausend Meilen beginnt mit dem ersten Schritt. – Laozi</translation>
    </message>
    <message id="quote.3">
        <source>Habit is habit, and not to be flung out of the window by any man, but coaxed downstairs a step at a time. – Mark Twain</source>
        <translation>Gewohnheit ist Gewohnheit; niemand kann sie einfach aus dem Fenster werfen, man muss sie Stufe für Stufe die Treppe hinunterlocken. – Mark Twain</translation>
    </message>
    <message id="quote.4">
        <source>The chains of habit are generally too small to be felt until they are too strong to be broken. – Samuel Johnson</source>
        <translation>Die Ketten der Gewohnheit sind meist zu fein, um gespürt zu werden, bis sie zu stark sind, um zerrissen zu werden. – Samuel Johnson</translation>
    </message>
    <message id="quote.5">
        <source>Courage is resistance to fear, mastery of fear, not absence of fear. – Mark Twain</source>
        <translation>Mut ist Widerstand gegen die Angst, Beherrschung der Angst, nicht Abwesenheit von Angst. – Mark Twain</translation>
    </message>
    <message id="quote.6">
        <source>I learned that courage was not the absence of fear, but the triumph over it. – Nelson Mandela</source>
        <translation>Ich lernte, dass Mut nicht die Abwesenheit von Angst ist, sondern der Triumph über sie. – Nelson Mandela</translation>
    </message>
    <message id="quote.7">
        <source>Life is either a daring adventure or nothing. – Helen Keller</source>
        <translation>Das Leben ist entweder ein kühnes Abenteuer oder gar nichts. – Helen Keller</translation>
    </message>
    <message id="quote.8">
        <source>Never give in, never give in, never, never, never, never. – Winston Churchill</source>
        <translation>Gebt niemals auf, gebt niemals auf, niemals, niemals, niemals, niemals. – Winston Churchill</translation>
    </message>
    <message id="quote.9">
        <source>Courage is rightly esteemed the first of human qualities because it is the quality which guarantees all others. – Winston Churchill</source>
        <translation>Mut gilt zu Recht als die erste aller menschlichen Eigenschaften, denn er ist die Eigenschaft, die alle anderen gewährleistet. – Winston Churchill</translation>
    </message>
    <message id="quote.10">
        <source>We become just by doing just acts, temperate by doing temperate acts, brave by doing brave acts. – Aristotle</source>
        <translation>Gerecht werden wir, indem wir gerecht handeln, besonnen, indem wir besonnen handeln, tapfer, indem wir tapfer handeln. – Aristoteles</translation>
    </message>
    <message id="quote.11">
        <source>One swallow does not make a summer, nor does one fine day. – Aristotle</source>
        <translation>Eine Schwalbe macht noch keinen Frühling, und auch nicht ein einziger schöner Tag. – Aristoteles</translation>
    </message>
    <message id="quote.12">
        <source>It is not because things are difficult that we do not dare; it is because we do not dare that they are difficult. – Seneca</source>
        <translation>Nicht weil es schwer ist, wagen wir es nicht, sondern weil wir es nicht wagen, ist es schwer. – Seneca</translation>
    </message>
    <message id="quote.13">
        <source>To command oneself is the greatest command. – Seneca</source>
        <translation>Sich selbst zu beherrschen ist die größte Herrschaft. – Seneca</translation>
    </message>
    <message id="quote.14">
        <source>While we are postponing, life speeds by. – Seneca</source>
        <translation>Während wir aufschieben, eilt das Leben vorüber. – Seneca</translation>
    </message>
    <message id="quote.15">
        <source>There is no easy way from the earth to the stars. – Seneca</source>
        <translation>Es gibt keinen bequemen Weg von der Erde zu den Sternen. – Seneca</translation>
    </message>
    <message id="quote.16">
        <source>No man is free who is not master of himself. – Epictetus</source>
        <translation>Niemand ist frei, der nicht Herr über sich selbst ist. – Epiktet</translation>
    </message>
    <message id="quote.17">
        <source>First say to yourself what you would be; and then do what you have to do. – Epictetus</source>
        <translation>Sage dir zuerst, was du sein willst, und dann tu, was du tun musst. – Epiktet</translation>
    </message>
    <message id="quote.18">
        <source>Every habit and faculty is maintained and increased by the corresponding actions. – Epictetus</source>
        <translation>Jede Gewohnheit und Fähigkeit wird durch die entsprechenden Handlungen erhalten und gestärkt. – Epiktet</translation>
    </message>
    <message id="quote.19">
        <source>No great thing is created suddenly, any more than a bunch of grapes or a fig. – Epictetus</source>
        <translation>Nichts Großes entsteht plötzlich, ebenso wenig wie eine Weintraube oder eine Feige. – Epiktet</translation>
    </message>
    <message id="quote.20">
        <source>The impediment to action advances action. What stands in the way becomes the way. – Marcus Aurelius</source>
        <translation>Das Hindernis für das Handeln treibt das Handeln voran. Was im Weg steht, wird zum Weg. – Marc Aurel</translation>
    </message>
    <message id="quote.21">
        <source>Waste no more time arguing about what a good man should be. Be one. – Marcus Aurelius</source>
        <translation>Verschwende keine Zeit mehr damit, darüber zu streiten, wie ein guter Mensch sein soll. Sei einer. – Marc Aurel</translation>
    </message>
    <message id="quote.22">
        <source>Do not act as if you were going to live ten thousand years. While you live, while it is in your power, be good. – Marcus Aurelius</source>
        <translation>Handle nicht so, als würdest du zehntausend Jahre leben. Solange du lebst, solange es in deiner Macht steht, sei gut. – Marc Aurel</translation>
    </message>
    <message id="quote.23">
        <source>He who conquers others is strong; he who conquers himself is mighty. – Lao Tzu</source>
        <translation>Wer andere besiegt, ist stark; wer sich selbst besiegt, ist mächtig. – Laozi</translation>
    </message>
    <message id="quote.24">
        <source>He who knows that enough is enough will always have enough. – Lao Tzu</source>
        <translation>Wer weiß, dass genug genug ist, wird immer genug haben. – Laozi</translation>
    </message>
    <message id="quote.25">
        <source>To have faults and not to reform them, this, indeed, should be pronounced having faults. – Confucius</source>
        <translation>Fehler haben und sich nicht bessern: Das erst heißt wirklich, Fehler haben. – Konfuzius</translation>
    </message>
    <message id="quote.26">
        <source>When you have faults, do not fear to abandon them. – Confucius</source>
        <translation>Hast du Fehler, so scheue dich nicht, sie abzulegen. – Konfuzius</translation>
    </message>
    <message id="quote.27">
        <source>Knowing is not enough; we must apply. Willing is not enough; we must do. – Johann Wolfgang von Goethe</source>
        <translation>Es ist nicht genug, zu wissen, man muss auch anwenden; es ist nicht genug, zu wollen, man muss auch tun. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.28">
        <source>Whoever strives with ceaseless effort, him we can redeem. – Johann Wolfgang von Goethe</source>
        <translation>Wer immer strebend sich bemüht, den können wir erlösen. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.29">
        <source>Not art and science serve alone; patience must in the work be shown. – Johann Wolfgang von Goethe</source>
        <translation>Nicht Kunst und Wissenschaft allein, Geduld will bei dem Werke sein. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.30">
        <source>He who has a why to live can bear almost any how. – Friedrich Nietzsche</source>
        <translation>Wer ein Warum zum Leben hat, erträgt fast jedes Wie. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.31">
        <source>What does not kill me makes me stronger. – Friedrich Nietzsche</source>
        <translation>Was mich nicht umbringt, macht mich stärker. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.32">
        <source>The snake which cannot cast its skin perishes. – Friedrich Nietzsche</source>
        <translation>Die Schlange, welche sich nicht häuten kann, geht zugrunde. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.33">
        <source>He who considers too much will achieve little. – Friedrich Schiller</source>
        <translation>Wer gar zu viel bedenkt, wird wenig leisten. – Friedrich Schiller</translation>
    </message>
    <message id="quote.34">
        <source>It is with people as with bicycles: only while moving can they comfortably keep their balance. – Albert Einstein</source>
        <translation>Beim Menschen ist es wie beim Velo. Nur wenn er fährt, kann er bequem die Balance halten. – Albert Einstein</translation>
    </message>
    <message id="quote.35">
        <source>Strength does not come from physical capacity. It comes from an indomitable will. – Mahatma Gandhi</source>
        <translation>Stärke kommt nicht aus körperlicher Kraft. Sie entspringt einem unbezwingbaren Willen. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.36">
        <source>If we could change ourselves, the tendencies in the world would also change. – Mahatma Gandhi</source>
        <translation>Wenn wir uns selbst ändern könnten, würden sich auch die Tendenzen in der Welt ändern. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.37">
        <source>Courage is the most important of all the virtues, because without courage you can't practice any other virtue consistently. – Maya Angelou</source>
        <translation>Mut ist die wichtigste aller Tugenden, denn ohne Mut kann man keine andere Tugend beständig leben. – Maya Angelou</translation>
    </message>
    <message id="quote.38">
        <source>Although the world is full of suffering, it is full also of the overcoming of it. – Helen Keller</source>
        <translation>Obwohl die Welt voller Leid ist, ist sie auch voll von seiner Überwindung. – Helen Keller</translation>
    </message>
    <message id="quote.39">
        <source>You gain strength, courage and confidence by every experience in which you really stop to look fear in the face. – Eleanor Roosevelt</source>
        <translation>Du gewinnst Kraft, Mut und Zuversicht durch jede Erfahrung, bei der du innehältst, um der Angst wirklich ins Gesicht zu sehen. – Eleanor Roosevelt</translation>
    </message>
    <message id="quote.40">
        <source>Always bear in mind that your own resolution to succeed is more important than any other one thing. – Abraham Lincoln</source>
        <translation>Vergiss nie, dass dein eigener Entschluss, Erfolg zu haben, wichtiger ist als alles andere. – Abraham Lincoln</translation>
    </message>
    <message id="quote.41">
        <source>An ounce of prevention is worth a pound of cure. – Benjamin Franklin</source>
        <translation>Ein Lot Vorbeugung ist ein Pfund Heilung wert. – Benjamin Franklin</translation>
    </message>
    <message id="quote.42">
        <source>He that can have patience can have what he will. – Benjamin Franklin</source>
        <translation>Wer Geduld haben kann, kann haben, was er will. – Benjamin Franklin</translation>
    </message>
    <message id="quote.43">
        <source>Little strokes fell great oaks. – Benjamin Franklin</source>
        <translation>Kleine Schläge fällen große Eichen. – Benjamin Franklin</translation>
    </message>
    <message id="quote.44">
        <source>Genius is one per cent inspiration and ninety-nine per cent perspiration. – Thomas Edison</source>
        <translation>Genie ist ein Prozent Inspiration und neunundneunzig Prozent Transpiration. – Thomas Edison</translation>
    </message>
    <message id="quote.45">
        <source>Failure is only the opportunity more intelligently to begin again. – Henry Ford</source>
        <translation>Ein Fehlschlag ist nur die Gelegenheit, noch einmal klüger anzufangen. – Henry Ford</translation>
    </message>
    <message id="quote.46">
        <source>The first wealth is health. – Ralph Waldo Emerson</source>
        <translation>Der erste Reichtum ist die Gesundheit. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.47">
        <source>Adopt the pace of nature: her secret is patience. – Ralph Waldo Emerson</source>
        <translation>Übernimm das Tempo der Natur: Ihr Geheimnis ist Geduld. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.48">
        <source>He has not learned the lesson of life who does not every day surmount a fear. – Ralph Waldo Emerson</source>
        <translation>Wer nicht jeden Tag eine Angst überwindet, hat die Lektion des Lebens nicht gelernt. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.49">
        <source>A man is rich in proportion to the number of things which he can afford to let alone. – Henry David Thoreau</source>
        <translation>Ein Mensch ist reich im Verhältnis zur Zahl der Dinge, auf die er verzichten kann. – Henry David Thoreau</translation>
    </message>
    <message id="quote.50">
        <source>Our life is frittered away by detail. Simplify, simplify. – Henry David Thoreau</source>
        <translation>Unser Leben wird mit Kleinkram vergeudet. Vereinfache, vereinfache. – Henry David Thoreau</translation>
    </message>
    <message id="quote.51">
        <source>The two most powerful warriors are patience and time. – Leo Tolstoy</source>
        <translation>Die zwei stärksten Krieger sind Geduld und Zeit. – Leo Tolstoi</translation>
    </message>
    <message id="quote.52">
        <source>Great works are performed not by strength but by perseverance. – Samuel Johnson</source>
        <translation>Große Werke werden nicht durch Kraft, sondern durch Ausdauer vollbracht. – Samuel Johnson</translation>
    </message>
    <message id="quote.53">
        <source>Abstinence is as easy to me as temperance would be difficult. – Samuel Johnson</source>
        <translation>Enthaltsamkeit fällt mir so leicht, wie mir Mäßigung schwerfiele. – Samuel Johnson</translation>
    </message>
    <message id="quote.54">
        <source>The conquest of self is the first and best of all victories. – Plato</source>
        <translation>Der Sieg über sich selbst ist der erste und beste aller Siege. – Platon</translation>
    </message>
    <message id="quote.55">
        <source>Dripping water hollows out stone. – Ovid</source>
        <translation>Steter Tropfen höhlt den Stein. – Ovid</translation>
    </message>
    <message id="quote.56">
        <source>Resist beginnings; too late is the medicine prepared when the disease has gained strength by long delay. – Ovid</source>
        <translation>Wehre den Anfängen! Zu spät wird die Arznei bereitet, wenn das Übel durch langen Aufschub erstarkt ist. – Ovid</translation>
    </message>
    <message id="quote.57">
        <source>Be patient and tough; some day this pain will be useful to you. – Ovid</source>
        <translation>Halte durch und bleib hart; dieser Schmerz wird dir einst nützen. – Ovid</translation>
    </message>
    <message id="quote.58">
        <source>He who has begun has half done. Dare to be wise; begin! – Horace</source>
        <translation>Wer begonnen hat, hat schon halb vollendet. Wage es, weise zu sein; fang an! – Horaz</translation>
    </message>
    <message id="quote.59">
        <source>Nothing is enough for the man to whom enough is too little. – Epicurus</source>
        <translation>Nichts ist genug für den, dem genug zu wenig ist. – Epikur</translation>
    </message>
    <message id="quote.60">
        <source>Never suffer an exception to occur till the new habit is securely rooted in your life. – William James</source>
        <translation>Lass keine Ausnahme zu, bis die neue Gewohnheit fest in deinem Leben verwurzelt ist. – William James</translation>
    </message>
    <message id="quote.61">
        <source>Seize the very first possible opportunity to act on every resolution you make. – William James</source>
        <translation>Ergreife die allererste Gelegenheit, nach jedem Vorsatz zu handeln, den du fasst. – William James</translation>
    </message>
    <message id="quote.62">
        <source>Habit is, as it were, a second nature. – Cicero</source>
        <translation>Die Gewohnheit ist gleichsam eine zweite Natur. – Cicero</translation>
    </message>
    <message id="quote.63">
        <source>Nine tenths of our happiness depend on health alone. – Arthur Schopenhauer</source>
        <translation>Neun Zehntel unseres Glückes beruhen allein auf der Gesundheit. – Arthur Schopenhauer</translation>
    </message>
    <message id="quote.64">
        <source>For the possible to come about, the impossible must be attempted again and again. – Hermann Hesse</source>
        <translation>Damit das Mögliche entsteht, muss immer wieder das Unmögliche versucht werden. – Hermann Hesse</translation>
    </message>
    <message id="quote.65">
        <source>And in every beginning there dwells a magic that protects us and helps us to live. – Hermann Hesse</source>
        <translation>Und jedem Anfang wohnt ein Zauber inne, der uns beschützt und der uns hilft, zu leben. – Hermann Hesse</translation>
    </message>
    <message id="quote.66">
        <source>Great things are done by a series of small things brought together. – Vincent van Gogh</source>
        <translation>Große Dinge entstehen durch eine Reihe kleiner Dinge, die zusammengefügt werden. – Vincent van Gogh</translation>
    </message>
    <message id="quote.67">
        <source>How wonderful it is that nobody need wait a single moment before starting to improve the world. – Anne Frank</source>
        <translation>Wie wunderbar ist es, dass niemand auch nur einen Augenblick warten muss, um damit zu beginnen, die Welt zu verbessern. – Anne Frank</translation>
    </message>
    <message id="quote.68">
        <source>If there is no struggle, there is no progress. – Frederick Douglass</source>
        <translation>Wo kein Kampf ist, da ist kein Fortschritt. – Frederick Douglass</translation>
    </message>
    <message id="quote.69">
        <source>The only thing we have to fear is fear itself. – Franklin D. Roosevelt</source>
        <translation>Das Einzige, was wir zu fürchten haben, ist die Furcht selbst. – Franklin D. Roosevelt</translation>
    </message>
    <message id="quote.70">
        <source>If you can't fly then run, if you can't run then walk, if you can't walk then crawl, but whatever you do you have to keep moving forward. – Martin Luther King Jr.</source>
        <translation>Wenn du nicht fliegen kannst, dann lauf; wenn du nicht laufen kannst, dann geh; wenn du nicht gehen kannst, dann kriech; aber was du auch tust, du musst immer weiter vorangehen. – Martin Luther King Jr.</translation>
    </message>
    <message id="quote.71">
        <source>Have courage to use your own understanding! – Immanuel Kant</source>
        <translation>Habe Mut, dich deines eigenen Verstandes zu bedienen! – Immanuel Kant</translation>
    </message>
    <message id="quote.72">
        <source>Drop by drop is the water pot filled; likewise the wise man, gathering it little by little, fills himself with good. – Buddha</source>
        <translation>Tropfen für Tropfen füllt sich der Wasserkrug; ebenso füllt sich der Weise, Stück für Stück sammelnd, mit Gutem. – Buddha</translation>
    </message>
</context>
</TS>
