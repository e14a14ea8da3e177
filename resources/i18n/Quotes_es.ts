<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Quotes</name>
    <message id="quote.0">
        <source>Well begun is half done. – Aristotle</source>
        <translation>Bien empezado es medio hecho. – Aristóteles</translation>
    </message>
    <message id="quote.1">
        <source>We are what we repeatedly do. Excellence, then, is not an act, but a habit. – Will Durant</source>
        <translation>Somos lo que hacemos repetidamente. La excelencia, entonces, no es un acto, sino un hábito. – Will Durant</translation>
    </message>
    <message id="quote.2">
        <source>A journey of a thousand miles begins with a single step. – Lao Tzu</source>
        <translation>Un viaje de mil millas comienza con un solo paso. – Lao-Tse</translation>
    </message>
    <message id="quote.3">
        <source>Habit is habit, and not to be flung out of the window by any man, but coaxed downstairs a step at a time. – Mark Twain</source>
        <translation>Un hábito es un hábito, y nadie puede tirarlo por la ventana; hay que convencerlo de que baje la escalera peldaño a peldaño. – Mark Twain</translation>
    </message>
    <message id="quote.4">
        <source>The chains of habit are generally too small to be felt until they are too strong to be broken. – Samuel Johnson</source>
        <translation>Las cadenas del hábito suelen ser demasiado finas para notarlas hasta que son demasiado fuertes para romperlas. – Samuel Johnson</translation>
    </message>
    <message id="quote.5">
        <source>Courage is resistance to fear, mastery of fear, not absence of fear. – Mark Twain</source>
        <translation>El valor es resistencia al miedo, dominio del miedo, no ausencia de miedo. – Mark Twain</translation>
    </message>
    <message id="quote.6">
        <source>I learned that courage was not the absence of fear, but the triumph over it. – Nelson Mandela</source>
        <translation>Aprendí que el valor no es la ausencia de miedo, sino el triunfo sobre él. – Nelson Mandela</translation>
    </message>
    <message id="quote.7">
        <source>Life is either a daring adventure or nothing. – Helen Keller</source>
        <translation>La vida es una aventura atrevida o no es nada. – Helen Keller</translation>
    </message>
    <message id="quote.8">
        <source>Never give in, never give in, never, never, never, never. – Winston Churchill</source>
        <translation>Nunca te rindas, nunca te rindas, nunca, nunca, nunca, nunca. – Winston Churchill</translation>
    </message>
    <message id="quote.9">
        <source>Courage is rightly esteemed the first of human qualities because it is the quality which guarantees all others. – Winston Churchill</source>
        <translation>Con razón se considera el valor la primera de las cualidades humanas, porque es la que garantiza todas las demás. – Winston Churchill</translation>
    </message>
    <message id="quote.10">
        <source>We become just by doing just acts, temperate by doing temperate acts, brave by doing brave acts. – Aristotle</source>
        <translation>Nos hacemos justos realizando actos justos; templados, actos templados; valientes, actos valientes. – Aristóteles</translation>
    </message>
    <message id="quote.11">
        <source>One swallow does not make a summer, nor does one fine day. – Aristotle</source>
        <translation>Una golondrina no hace verano, ni tampoco un día hermoso. – Aristóteles</translation>
    </message>
    <message id="quote.12">
        <source>It is not because things are difficult that we do not dare; it is because we do not dare that they are difficult. – Seneca</source>
        <translation>No es que no nos atrevamos porque las cosas sean difíciles; son difíciles porque no nos atrevemos. – Séneca</translation>
    </message>
    <message id="quote.13">
        <source>To command oneself is the greatest command. – Seneca</source>
        <translation>Mandar sobre uno mismo es el mayor de los mandos. – Séneca</translation>
    </message>
    <message id="quote.14">
        <source>While we are postponing, life speeds by. – Seneca</source>
        <translation>Mientras aplazamos las cosas, la vida pasa de largo. – Séneca</translation>
    </message>
    <message id="quote.15">
        <source>There is no easy way from the earth to the stars. – Seneca</source>
        <translation>No hay camino fácil de la tierra a las estrellas. – Séneca</translation>
    </message>
    <message id="quote.16">
        <source>No man is free who is not master of himself. – Epictetus</source>
        <translation>No es libre quien no es dueño de sí mismo. – Epicteto</translation>
    </message>
    <message id="quote.17">
        <source>First say to yourself what you would be; and then do what you have to do. – Epictetus</source>
        <translation>Primero dite a ti mismo qué quieres ser; después haz lo que tengas que hacer. – Epicteto</translation>
    </message>
    <message id="quote.18">
        <source>Every habit and faculty is maintained and increased by the corresponding actions. – Epictetus</source>
        <translation>Todo hábito y toda facultad se conservan y crecen con las acciones que les corresponden. – Epicteto</translation>
    </message>
    <message id="quote.19">
        <source>No great thing is created suddenly, any more than a bunch of grapes or a fig. – Epictetus</source>
        <translation>Nada grande se crea de repente, como tampoco un racimo de uvas o un higo. – Epicteto</translation>
    </message>
    <message id="quote.20">
        <source>The impediment to action advances action. What stands in the way becomes the way. – Marcus Aurelius</source>
        <translation>El obstáculo a la acción impulsa la acción. Lo que se interpone en el camino se convierte en el camino. – Marco Aurelio</translation>
    </message>
    <message id="quote.21">
        <source>Waste no more time arguing about what a good man should be. Be one. – Marcus Aurelius</source>
        <translation>No pierdas más tiempo discutiendo cómo debe ser un buen hombre. Sé uno. – Marco Aurelio</translation>
    </message>
    <message id="quote.22">
        <source>Do not act as if you were going to live ten thousand years. While you live, while it is in your power, be good. – Marcus Aurelius</source>
        <translation>No actúes como si fueras a vivir diez mil años. Mientras vivas, mientras esté en tu mano, sé bueno. – Marco Aurelio</translation>
    </message>
    <message id="quote.23">
        <source>He who conquers others is strong; he who conquers himself is mighty. – Lao Tzu</source>
        <translation>Quien vence a otros es fuerte; quien se vence a sí mismo es poderoso. – Lao-Tse</translation>
    </message>
    <message id="quote.24">
        <source>He who knows that enough is enough will always have enough. – Lao Tzu</source>
        <translation>Quien sabe que bastante es bastante siempre tendrá bastante. – Lao-Tse</translation>
    </message>
    <message id="quote.25">
        <source>To have faults and not to reform them, this, indeed, should be pronounced having faults. – Confucius</source>
        <translation>Tener defectos y no corregirlos: eso sí que es tener defectos. – Confucio</translation>
    </message>
    <message id="quote.26">
        <source>When you have faults, do not fear to abandon them. – Confucius</source>
        <translation>Cuando tengas defectos, no temas abandonarlos. – Confucio</translation>
    </message>
    <message id="quote.27">
        <source>Knowing is not enough; we must apply. Willing is not enough; we must do. – Johann Wolfgang von Goethe</source>
        <translation>Saber no basta; hay que aplicar. Querer no basta; hay que hacer. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.28">
        <source>Whoever strives with ceaseless effort, him we can redeem. – Johann Wolfgang von Goethe</source>
        <translation>A quien se esfuerza sin descanso, a ese podemos salvarlo. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.29">
        <source>Not art and science serve alone; patience must in the work be shown. – Johann Wolfgang von Goethe</source>
        <translation>No bastan el arte y la ciencia: en la obra ha de verse también la paciencia. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.30">
        <source>He who has a why to live can bear almost any how. – Friedrich Nietzsche</source>
        <translation>Quien tiene un porqué para vivir puede soportar casi cualquier cómo. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.31">
        <source>What does not kill me makes me stronger. – Friedrich Nietzsche</source>
        <translation>Lo que no me mata me hace más fuerte. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.32">
        <source>The snake which cannot cast its skin perishes. – Friedrich Nietzsche</source>
        <translation>La serpiente que no puede mudar de piel perece. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.33">
        <source>He who considers too much will achieve little. – Friedrich Schiller</source>
        <translation>Quien lo piensa demasiado logrará poco. – Friedrich Schiller</translation>
    </message>
    <message id="quote.34">
        <source>It is with people as with bicycles: only while moving can they comfortably keep their balance. – Albert Einstein</source>
        <translation>Las personas son como las bicicletas: solo mantienen bien el equilibrio mientras se mueven. – Albert Einstein</translation>
    </message>
    <message id="quote.35">
        <source>Strength does not come from physical capacity. It comes from an indomitable will. – Mahatma Gandhi</source>
        <translation>La fuerza no nace de la capacidad física. Nace de una voluntad indomable. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.36">
        <source>If we could change ourselves, the tendencies in the world would also change. – Mahatma Gandhi</source>
        <translation>Si pudiéramos cambiarnos a nosotros mismos, también cambiarían las tendencias del mundo. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.37">
        <source>Courage is the most important of all the virtues, because without courage you can't practice any other virtue consistently. – Maya Angelou</source>
        <translation>El valor es la más importante de todas las virtudes, porque sin valor no puedes practicar ninguna otra de forma constante. – Maya Angelou</translation>
    </message>
    <message id="quote.38">
        <source>Although the world is full of suffering, it is full also of the overcoming of it. – Helen Keller</source>
        <translation>Aunque el mundo está lleno de sufrimiento, también está lleno de su superación. – Helen Keller</translation>
    </message>
    <message id="quote.39">
        <source>You gain strength, courage and confidence by every experience in which you really stop to look fear in the face. – Eleanor Roosevelt</source>
        <translation>Ganas fuerza, valor y confianza con cada experiencia en la que te detienes de verdad a mirar al miedo a la cara. – Eleanor Roosevelt</translation>
    </message>
    <message id="quote.40">
        <source>Always bear in mind that your own resolution to succeed is more important than any other one thing. – Abraham Lincoln</source>
        <translation>Ten siempre presente que tu propia determinación de triunfar es más importante que cualquier otra cosa. – Abraham Lincoln</translation>
    </message>
    <message id="quote.41">
        <source>An ounce of prevention is worth a pound of cure. – Benjamin Franklin</source>
        <translation>Más vale prevenir que curar. – Benjamin Franklin</translation>
    </message>
    <message id="quote.42">
        <source>He that can have patience can have what he will. – Benjamin Franklin</source>
        <translation>Quien tiene paciencia puede tener lo que quiera. – Benjamin Franklin</translation>
    </message>
    <message id="quote.43">
        <source>Little strokes fell great oaks. – Benjamin Franklin</source>
        <translation>Pequeños golpes derriban grandes robles. – Benjamin Franklin</translation>
    </message>
    <message id="quote.44">
        <source>Genius is one per cent inspiration and ninety-nine per cent perspiration. – Thomas Edison</source>
        <translation>El genio es un uno por ciento de inspiración y un noventa y nueve por ciento de transpiración. – Thomas Edison</translation>
    </message>
    <message id="quote.45">
        <source>Failure is only the opportunity more intelligently to begin again. – Henry Ford</source>
        <translation>El fracaso es solo la oportunidad de volver a empezar con más inteligencia. – Henry Ford</translation>
    </message>
    <message id="quote.46">
        <source>The first wealth is health. – Ralph Waldo Emerson</source>
        <translation>La primera riqueza es la salud. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.47">
        <source>Adopt the pace of nature: her secret is patience. – Ralph Waldo Emerson</source>
        <translation>Adopta el ritmo de la naturaleza: su secreto es la paciencia. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.48">
        <source>He has not learned the lesson of life who does not every day surmount a fear. – Ralph Waldo Emerson</source>
        <translation>No ha aprendido la lección de la vida quien no vence cada día un miedo. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.49">
        <source>A man is rich in proportion to the number of things which he can afford to let alone. – Henry David Thoreau</source>
        <translation>Un hombre es rico en proporción al número de cosas de las que puede prescindir. – Henry David Thoreau</translation>
    </message>
    <message id="quote.50">
        <source>Our life is frittered away by detail. Simplify, simplify. – Henry David Thoreau</source>
        <translation>Nuestra vida se desperdicia en detalles. Simplifica, simplifica. – Henry David Thoreau</translation>
    </message>
    <message id="quote.51">
        <source>The two most powerful warriors are patience and time. – Leo Tolstoy</source>
        <translation>Los dos guerreros más poderosos son la paciencia y el tiempo. – León Tolstói</translation>
    </message>
    <message id="quote.52">
        <source>Great works are performed not by strength but by perseverance. – Samuel Johnson</source>
        <translation>Las grandes obras no se realizan con fuerza, sino con perseverancia. – Samuel Johnson</translation>
    </message>
    <message id="quote.53">
        <source>Abstinence is as easy to me as temperance would be difficult. – Samuel Johnson</source>
        <translation>Para mí, la abstinencia es tan fácil como difícil me resultaría la moderación. – Samuel Johnson</translation>
    </message>
    <message id="quote.54">
        <source>The conquest of self is the first and best of all victories. – Plato</source>
        <translation>Vencerse a uno mismo es la primera y la mejor de todas las victorias. – Platón</translation>
    </message>
    <message id="quote.55">
        <source>Dripping water hollows out stone. – Ovid</source>
        <translation>La gota de agua horada la piedra. – Ovidio</translation>
    </message>
    <message id="quote.56">
        <source>Resist beginnings; too late is the medicine prepared when the disease has gained strength by long delay. – Ovid</source>
        <translation>Resiste al principio; tarde llega el remedio cuando el mal se ha hecho fuerte con la larga demora. – Ovidio</translation>
    </message>
    <message id="quote.57">
        <source>Be patient and tough; some day this pain will be useful to you. – Ovid</source>
        <translation>Sé paciente y firme; algún día este dolor te será útil. – Ovidio</translation>
    </message>
    <message id="quote.58">
        <source>He who has begun has half done. Dare to be wise; begin! – Horace</source>
        <translation>Quien ha empezado ya tiene hecha la mitad. Atrévete a saber: ¡empieza! – Horacio</translation>
    </message>
    <message id="quote.59">
        <source>Nothing is enough for the man to whom enough is too little. – Epicurus</source>
        <translation>Nada es suficiente para quien lo suficiente es poco. – Epicuro</translation>
    </message>
    <message id="quote.60">
        <source>Never suffer an exception to occur till the new habit is securely rooted in your life. – William James</source>
        <translation>No permitas ninguna excepción hasta que el nuevo hábito esté bien arraigado en tu vida. – William James</translation>
    </message>
    <message id="quote.61">
        <source>Seize the very first possible opportunity to act on every resolution you make. – William James</source>
        <translation>Aprovecha la primera ocasión que tengas para actuar según cada propósito que te hagas. – William James</translation>
    </message>
    <message id="quote.62">
        <source>Habit is, as it were, a second nature. – Cicero</source>
        <translation>El hábito es, por así decirlo, una segunda naturaleza. – Cicerón</translation>
    </message>
    <message id="quote.63">
        <source>Nine tenths of our happiness depend on health alone. – Arthur Schopenhauer</source>
        <translation>Nueve décimas partes de nuestra felicidad dependen solo de la salud. – Arthur Schopenhauer</translation>
    </message>
    <message id="quote.64">
        <source>For the possible to come about, the impossible must be attempted again and again. – Hermann Hesse</source>
        <translation>Para que lo posible llegue a ser, hay que intentar lo imposible una y otra vez. – Hermann Hesse</translation>
    </message>
    <message id="quote.65">
        <source>And in every beginning there dwells a magic that protects us and helps us to live. – Hermann Hesse</source>
        <translation>Y en todo comienzo reside un encanto que nos protege y nos ayuda a vivir. – Hermann Hesse</translation>
    </message>
    <message id="quote.66">
        <source>Great things are done by a series of small things brought together. – Vincent van Gogh</source>
        <translation>Las grandes cosas se hacen con una serie de cosas pequeñas reunidas. – Vincent van Gogh</translation>
    </message>
    <message id="quote.67">
        <source>How wonderful it is that nobody need wait a single moment before starting to improve the world. – Anne Frank</source>
        <translation>Qué maravilloso es que nadie tenga que esperar ni un solo momento para empezar a mejorar el mundo. – Ana Frank</translation>
    </message>
    <message id="quote.68">
        <source>If there is no struggle, there is no progress. – Frederick Douglass</source>
        <translation>Si no hay lucha, no hay progreso. – Frederick Douglass</translation>
    </message>
    <message id="quote.69">
        <source>The only thing we have to fear is fear itself. – Franklin D. Roosevelt</source>
        <translation>A lo único que debemos temer es al miedo mismo. – Franklin D. Roosevelt</translation>
    </message>
    <message id="quote.70">
        <source>If you can't fly then run, if you can't run then walk, if you can't walk then crawl, but whatever you do you have to keep moving forward. – Martin Luther King Jr.</source>
        <translation>Si no puedes volar, corre; si no puedes correr, camina; si no puedes caminar, gatea; pero hagas lo que hagas, sigue avanzando. – Martin Luther King Jr.</translation>
    </message>
    <message id="quote.71">
        <source>Have courage to use your own understanding! – Immanuel Kant</source>
        <translation>¡Ten el valor de servirte de tu propio entendimiento! – Immanuel Kant</translation>
    </message>
    <message id="quote.72">
        <source>Drop by drop is the water pot filled; likewise the wise man, gathering it little by little, fills himself with good. – Buddha</source>
        <translation>Gota a gota se llena el cántaro; así también el sabio, reuniéndolo poco a poco, se llena de bien. – Buda</translation>
    </message>
</context>
</TS>
