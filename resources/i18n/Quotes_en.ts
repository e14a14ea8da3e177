<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quotes</name>
    <message id="quote.0">
        <source>Well begun is half done. – Aristotle</source>
        <translation>Well begun is half done. – Aristotle</translation>
    </message>
    <message id="quote.1">
        <source>We are what we repeatedly do. Excellence, then, is not an act, but a habit. – Will Durant</source>
        <translation>We are what we repeatedly do. Excellence, then, is not an act, but a habit. – Will Durant</translation>
    </message>
    <message id="quote.2">
        <source>A journey of a thousand miles begins with a single step. – Lao Tzu</source>
        <translation>A journey of a thousand miles begins with a single step. – Lao Tzu</translation>
    </message>
    <message id="quote.3">
        <source>Habit is habit, and not to be flung out of the window by any man, but coaxed downstairs a step at a time. – Mark Twain</source>
        <translation>Habit is habit, and not to be flung out of the window by any man, but coaxed downstairs a step at a time. – Mark Twain</translation>
    </message>
    <message id="quote.4">
        <source>The chains of habit are generally too small to be felt until they are too strong to be broken. – Samuel Johnson</source>
        <translation>The chains of habit are generally too small to be felt until they are too strong to be broken. – Samuel Johnson</translation>
    </message>
    <message id="quote.5">
        <source>Courage is resistance to fear, mastery of fear, not absence of fear. – Mark Twain</source>
        <translation>Courage is resistance to fear, mastery of fear, not absence of fear. – Mark Twain</translation>
    </message>
    <message id="quote.6">
        <source>I learned that courage was not the absence of fear, but the triumph over it. – Nelson Mandela</source>
        <translation>I learned that courage was not the absence of fear, but the triumph over it. – Nelson Mandela</translation>
    </message>
    <message id="quote.7">
        <source>Life is either a daring adventure or nothing. – Helen Keller</source>
        <translation>Life is either a daring adventure or nothing. – Helen Keller</translation>
    </message>
    <message id="quote.8">
        <source>Never give in, never give in, never, never, never, never. – Winston Churchill</source>
        <translation>Never give in, never give in, never, never, never, never. – Winston Churchill</translation>
    </message>
    <message id="quote.9">
        <source>Courage is rightly esteemed the first of human qualities because it is the quality which guarantees all others. – Winston Churchill</source>
        <translation>Courage is rightly esteemed the first of human qualities because it is the quality which guarantees all others. – Winston Churchill</translation>
    </message>
    <message id="quote.10">
        <source>We become just by doing just acts, temperate by doing temperate acts, brave by doing brave acts. – Aristotle</source>
        <translation>We become just by doing just acts, temperate by doing temperate acts, brave by doing brave acts. – Aristotle</translation>
    </message>
    <message id="quote.11">
        <source>One swallow does not make a summer, nor does one fine day. – Aristotle</source>
        <translation>One swallow does not make a summer, nor does one fine day. – Aristotle</translation>
    </message>
    <message id="quote.12">
        <source>It is not because things are difficult that we do not dare; it is because we do not dare that they are difficult. – Seneca</source>
        <translation>It is not because things are difficult that we do not dare; it is because we do not dare that they are difficult. – Seneca</translation>
    </message>
    <message id="quote.13">
        <source>To command oneself is the greatest command. – Seneca</source>
        <translation>To command oneself is the greatest command. – Seneca</translation>
    </message>
    <message id="quote.14">
        <source>While we are postponing, life speeds by. – Seneca</source>
        <translation>While we are postponing, life speeds by. – Seneca</translation>
    </message>
    <message id="quote.15">
        <source>There is no easy way from the earth to the stars. – Seneca</source>
        <translation>There is no easy way from the earth to the stars. – Seneca</translation>
    </message>
    <message id="quote.16">
        <source>No man is free who is not master of himself. – Epictetus</source>
        <translation>No man is free who is not master of himself. – Epictetus</translation>
    </message>
    <message id="quote.17">
        <source>First say to yourself what you would be; and then do what you have to do. – Epictetus</source>
        <translation>First say to yourself what you would be; and then do what you have to do. – Epictetus</translation>
    </message>
    <message id="quote.18">
        <source>Every habit and faculty is maintained and increased by the corresponding actions. – Epictetus</source>
        <translation>Every habit and faculty is maintained and increased by the corresponding actions. – Epictetus</translation>
    </message>
    <message id="quote.19">
        <source>No great thing is created suddenly, any more than a bunch of grapes or a fig. – Epictetus</source>
        <translation>No great thing is created suddenly, any more than a bunch of grapes or a fig. – Epictetus</translation>
    </message>
    <message id="quote.20">
        <source>The impediment to action advances action. What stands in the way becomes the way. – Marcus Aurelius</source>
        <translation>The impediment to action advances action. What stands in the way becomes the way. – Marcus Aurelius</translation>
    </message>
    <message id="quote.21">
        <source>Waste no more time arguing about what a good man should be. Be one. – Marcus Aurelius</source>
        <translation>Waste no more time arguing about what a good man should be. Be one. – Marcus Aurelius</translation>
    </message>
    <message id="quote.22">
        <source>Do not act as if you were going to live ten thousand years. While you live, while it is in your power, be good. – Marcus Aurelius</source>
        <translation>Do not act as if you were going to live ten thousand years. While you live, while it is in your power, be good. – Marcus Aurelius</translation>
    </message>
    <message id="quote.23">
        <source>He who conquers others is strong; he who conquers himself is mighty. – Lao Tzu</source>
        <translation>He who conquers others is strong; he who conquers himself is mighty. – Lao Tzu</translation>
    </message>
    <message id="quote.24">
        <source>He who knows that enough is enough will always have enough. – Lao Tzu</source>
        <translation>He who knows that enough is enough will always have enough. – Lao Tzu</translation>
    </message>
    <message id="quote.25">
        <source>To have faults and not to reform them, this, indeed, should be pronounced having faults. – Confucius</source>
        <translation>To have faults and not to reform them, this, indeed, should be pronounced having faults. – Confucius</translation>
    </message>
    <message id="quote.26">
        <source>When you have faults, do not fear to abandon them. – Confucius</source>
        <translation>When you have faults, do not fear to abandon them. – Confucius</translation>
    </message>
    <message id="quote.27">
        <source>Knowing is not enough; we must apply. Willing is not enough; we must do. – Johann Wolfgang von Goethe</source>
        <translation>Knowing is not enough; we must apply. Willing is not enough; we must do. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.28">
        <source>Whoever strives with ceaseless effort, him we can redeem. – Johann Wolfgang von Goethe</source>
        <translation>Whoever strives with ceaseless effort, him we can redeem. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.29">
        <source>Not art and science serve alone; patience must in the work be shown. – Johann Wolfgang von Goethe</source>
        <translation>Not art and science serve alone; patience must in the work be shown. – Johann Wolfgang von Goethe</translation>
    </message>
    <message id="quote.30">
        <source>He who has a why to live can bear almost any how. – Friedrich Nietzsche</source>
        <translation>He who has a why to live can bear almost any how. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.31">
        <source>What does not kill me makes me stronger. – Friedrich Nietzsche</source>
        <translation>What does not kill me makes me stronger. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.32">
        <source>The snake which cannot cast its skin perishes. – Friedrich Nietzsche</source>
        <translation>The snake which cannot cast its skin perishes. – Friedrich Nietzsche</translation>
    </message>
    <message id="quote.33">
        <source>He who considers too much will achieve little. – Friedrich Schiller</source>
        <translation>He who considers too much will achieve little. – Friedrich Schiller</translation>
    </message>
    <message id="quote.34">
        <source>It is with people as with bicycles: only while moving can they comfortably keep their balance. – Albert Einstein</source>
        <translation>It is with people as with bicycles: only while moving can they comfortably keep their balance. – Albert Einstein</translation>
    </message>
    <message id="quote.35">
        <source>Strength does not come from physical capacity. It comes from an indomitable will. – Mahatma Gandhi</source>
        <translation>Strength does not come from physical capacity. It comes from an indomitable will. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.36">
        <source>If we could change ourselves, the tendencies in the world would also change. – Mahatma Gandhi</source>
        <translation>If we could change ourselves, the tendencies in the world would also change. – Mahatma Gandhi</translation>
    </message>
    <message id="quote.37">
        <source>Courage is the most important of all the virtues, because without courage you can't practice any other virtue consistently. – Maya Angelou</source>
        <translation>Courage is the most important of all the virtues, because without courage you can't practice any other virtue consistently. – Maya Angelou</translation>
    </message>
    <message id="quote.38">
        <source>Although the world is full of suffering, it is full also of the overcoming of it. – Helen Keller</source>
        <translation>Although the world is full of suffering, it is full also of the overcoming of it. – Helen Keller</translation>
    </message>
    <message id="quote.39">
        <source>You gain strength, courage and confidence by every experience in which you really stop to look fear in the face. – Eleanor Roosevelt</source>
        <translation>You gain strength, courage and confidence by every experience in which you really stop to look fear in the face. – Eleanor Roosevelt</translation>
    </message>
    <message id="quote.40">
        <source>Always bear in mind that your own resolution to succeed is more important than any other one thing. – Abraham Lincoln</source>
        <translation>Always bear in mind that your own resolution to succeed is more important than any other one thing. – Abraham Lincoln</translation>
    </message>
    <message id="quote.41">
        <source>An ounce of prevention is worth a pound of cure. – Benjamin Franklin</source>
        <translation>An ounce of prevention is worth a pound of cure. – Benjamin Franklin</translation>
    </message>
    <message id="quote.42">
        <source>He that can have patience can have what he will. – Benjamin Franklin</source>
        <translation>He that can have patience can have what he will. – Benjamin Franklin</translation>
    </message>
    <message id="quote.43">
        <source>Little strokes fell great oaks. – Benjamin Franklin</source>
        <translation>Little strokes fell great oaks. – Benjamin Franklin</translation>
    </message>
    <message id="quote.44">
        <source>Genius is one per cent inspiration and ninety-nine per cent perspiration. – Thomas Edison</source>
        <translation>Genius is one per cent inspiration and ninety-nine per cent perspiration. – Thomas Edison</translation>
    </message>
    <message id="quote.45">
        <source>Failure is only the opportunity more intelligently to begin again. – Henry Ford</source>
        <translation>Failure is only the opportunity more intelligently to begin again. – Henry Ford</translation>
    </message>
    <message id="quote.46">
        <source>The first wealth is health. – Ralph Waldo Emerson</source>
        <translation>The first wealth is health. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.47">
        <source>Adopt the pace of nature: her secret is patience. – Ralph Waldo Emerson</source>
        <translation>Adopt the pace of nature: her secret is patience. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.48">
        <source>He has not learned the lesson of life who does not every day surmount a fear. – Ralph Waldo Emerson</source>
        <translation>He has not learned the lesson of life who does not every day surmount a fear. – Ralph Waldo Emerson</translation>
    </message>
    <message id="quote.49">
        <source>A man is rich in proportion to the number of things which he can afford to let alone. – Henry David Thoreau</source>
        <translation>A man is rich in proportion to the number of things which he can afford to let alone. – Henry David Thoreau</translation>
    </message>
    <message id="quote.50">
        <source>Our life is frittered away by detail. Simplify, simplify. – Henry David Thoreau</source>
        <translation>Our life is frittered away by detail. Simplify, simplify. – Henry David Thoreau</translation>
    </message>
    <message id="quote.51">
        <source>The two most powerful warriors are patience and time. – Leo Tolstoy</source>
        <translation>The two most powerful warriors are patience and time. – Leo Tolstoy</translation>
    </message>
    <message id="quote.52">
        <source>Great works are performed not by strength but by perseverance. – Samuel Johnson</source>
        <translation>Great works are performed not by strength but by perseverance. – Samuel Johnson</translation>
    </message>
    <message id="quote.53">
        <source>Abstinence is as easy to me as temperance would be difficult. – Samuel Johnson</source>
        <translation>Abstinence is as easy to me as temperance would be difficult. – Samuel Johnson</translation>
    </message>
    <message id="quote.54">
        <source>The conquest of self is the first and best of all victories. – Plato</source>
        <translation>The conquest of self is the first and best of all victories. – Plato</translation>
    </message>
    <message id="quote.55">
        <source>Dripping water hollows out stone. – Ovid</source>
        <translation>Dripping water hollows out stone. – Ovid</translation>
    </message>
    <message id="quote.56">
        <source>Resist beginnings; too late is the medicine prepared when the disease has gained strength by long delay. – Ovid</source>
        <translation>Resist beginnings; too late is the medicine prepared when the disease has gained strength by long delay. – Ovid</translation>
    </message>
    <message id="quote.57">
        <source>Be patient and tough; some day this pain will be useful to you. – Ovid</source>
        <translation>Be patient and tough; some day this pain will be useful to you. – Ovid</translation>
    </message>
    <message id="quote.58">
        <source>He who has begun has half done. Dare to be wise; begin! – Horace</source>
        <translation>He who has begun has half done. Dare to be wise; begin! – Horace</translation>
    </message>
    <message id="quote.59">
        <source>Nothing is enough for the man to whom enough is too little. – Epicurus</source>
        <translation>Nothing is enough for the man to whom enough is too little. – Epicurus</translation>
    </message>
    <message id="quote.60">
        <source>Never suffer an exception to occur till the new habit is securely rooted in your life. – William James</source>
        <translation>Never suffer an exception to occur till the new habit is securely rooted in your life. – William James</translation>
    </message>
    <message id="quote.61">
        <source>Seize the very first possible opportunity to act on every resolution you make. – William James</source>
        <translation>Seize the very first possible opportunity to act on every resolution you make. – William James</translation>
    </message>
    <message id="quote.62">
        <source>Habit is, as it were, a second nature. – Cicero</source>
        <translation>Habit is, as it were, a second nature. – Cicero</translation>
    </message>
    <message id="quote.63">
        <source>Nine tenths of our happiness depend on health alone. – Arthur Schopenhauer</source>
        <translation>Nine tenths of our happiness depend on health alone. – Arthur Schopenhauer</translation>
    </message>
    <message id="quote.64">
        <source>For the possible to come about, the impossible must be attempted again and again. – Hermann Hesse</source>
        <translation>For the possible to come about, the impossible must be attempted again and again. – Hermann Hesse</translation>
    </message>
    <message id="quote.65">
        <source>And in every beginning there dwells a magic that protects us and helps us to live. – Hermann Hesse</source>
        <translation>And in every beginning there dwells a magic that protects us and helps us to live. – Hermann Hesse</translation>
    </message>
    <message id="quote.66">
        <source>Great things are done by a series of small things brought together. – Vincent van Gogh</source>
        <translation>Great things are done by a series of small things brought together. – Vincent van Gogh</translation>
    </message>
    <message id="quote.67">
        <source>How wonderful it is that nobody need wait a single moment before starting to improve the world. – Anne Frank</source>
        <translation>How wonderful it is that nobody need wait a single moment before starting to improve the world. – Anne Frank</translation>
    </message>
    <message id="quote.68">
        <source>If there is no struggle, there is no progress. – Frederick Douglass</source>
        <translation>If there is no struggle, there is no progress. – Frederick Douglass</translation>
    </message>
    <message id="quote.69">
        <source>The only thing we have to fear is fear itself. – Franklin D. Roosevelt</source>
        <translation>The only thing we have to fear is fear itself. – Franklin D. Roosevelt</translation>
    </message>
    <message id="quote.70">
        <source>If you can't fly then run, if you can't run then walk, if you can't walk then crawl, but whatever you do you have to keep moving forward. – Martin Luther King Jr.</source>
        <translation>If you can't fly then run, if you can't run then walk, if you can't walk then crawl, but whatever you do you have to keep moving forward. – Martin Luther King Jr.</translation>
    </message>
    <message id="quote.71">
        <source>Have courage to use your own understanding! – Immanuel Kant</source>
        <translation>Have courage to use your own understanding! – Immanuel Kant</translation>
    </message>
    <message id="quote.72">
        <source>Drop by drop is the water pot filled; likewise the wise man, gathering it little by little, fills himself with good. – Buddha</source>
        <translation>Drop by drop is the water pot filled; likewise the wise man, gathering it little by little, fills himself with good. – Buddha</translation>
    </message>
</context>
</TS>
