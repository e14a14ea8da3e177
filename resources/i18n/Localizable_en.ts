<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Localizable</name>
    <message id="app.name">
        <source>Brevant</source>
        <translation>Brevant</translation>
    </message>
    <message id="button.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="error.store.title">
        <source>Your data could not be opened</source>
        <translation>Your data could not be opened</translation>
    </message>
    <message id="error.store.description">
        <source>Brevant could not read its data file. The file has been left exactly as it was. Until this is resolved, changes you make cannot be saved.</source>
        <translation>Brevant could not read its data file. The file has been left exactly as it was. Until this is resolved, changes you make cannot be saved.</translation>
    </message>
    <message id="error.store.backup">
        <source>A backup from %1 is kept on this computer. Restoring it brings back your data as it was then; the damaged file is kept with your backups.</source>
        <translation>A backup from %1 is kept on this computer. Restoring it brings back your data as it was then; the damaged file is kept with your backups.</translation>
    </message>
    <message id="error.store.restore">
        <source>Restore backup…</source>
        <translation>Restore backup…</translation>
    </message>
    <message id="title.summary">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message id="habit.name.default">
        <source>My Habit</source>
        <translation>My Habit</translation>
    </message>
    <message id="habit.name.alcohol">
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message id="habit.name.smoking">
        <source>Smoking</source>
        <translation>Smoking</translation>
    </message>
    <message id="habit.name.drugs">
        <source>Drugs</source>
        <translation>Drugs</translation>
    </message>
    <message id="habit.name.pills">
        <source>Pills</source>
        <translation>Pills</translation>
    </message>
    <message id="habit.name.porn">
        <source>Porn</source>
        <translation>Porn</translation>
    </message>
    <message id="habit.name.weed">
        <source>Weed</source>
        <translation>Weed</translation>
    </message>
    <message id="habit.name.procrastination">
        <source>Procrastination</source>
        <translation>Procrastination</translation>
    </message>
    <message id="habit.name.games">
        <source>Video Games</source>
        <translation>Video Games</translation>
    </message>
    <message id="habit.name.gambling">
        <source>Gambling</source>
        <translation>Gambling</translation>
    </message>
    <message id="habit.name.tv">
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message id="habit.name.shopping">
        <source>Shopping</source>
        <translation>Shopping</translation>
    </message>
    <message id="habit.name.facebook">
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message id="habit.name.twitter">
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message id="habit.name.instagram">
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message id="habit.name.reddit">
        <source>Reddit</source>
        <translation>Reddit</translation>
    </message>
    <message id="habit.name.youtube">
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message id="habit.name.fastfood">
        <source>Fast Food</source>
        <translation>Fast Food</translation>
    </message>
    <message id="habit.name.sugar">
        <source>Sugar</source>
        <translation>Sugar</translation>
    </message>
    <message id="habit.name.overeating">
        <source>Overeating</source>
        <translation>Overeating</translation>
    </message>
    <message id="habit.name.meat">
        <source>Meat</source>
        <translation>Meat</translation>
    </message>
    <message id="habit.name.soda">
        <source>Soda</source>
        <translation>Soda</translation>
    </message>
    <message id="habit.name.coffee">
        <source>Coffee</source>
        <translation>Coffee</translation>
    </message>
    <message id="habit.name.cursing">
        <source>Cursing</source>
        <translation>Cursing</translation>
    </message>
    <message id="habit.name.lie">
        <source>Lying</source>
        <translation>Lying</translation>
    </message>
    <message id="habit.name.quarrel">
        <source>Quarrelling</source>
        <translation>Quarrelling</translation>
    </message>
    <message id="affirmations.default.1">
        <source>I am stronger than my cravings.</source>
        <translation>I am stronger than my cravings.</translation>
    </message>
    <message id="affirmations.default.2">
        <source>Every day I stay free is a victory.</source>
        <translation>Every day I stay free is a victory.</translation>
    </message>
    <message id="affirmations.default.3">
        <source>I choose my health and my future.</source>
        <translation>I choose my health and my future.</translation>
    </message>
    <message id="affirmations.default.4">
        <source>I am proud of how far I've come.</source>
        <translation>I am proud of how far I've come.</translation>
    </message>
    <message id="format.achieved.goal">
        <source>%1 reached!</source>
        <translation>%1 reached!</translation>
    </message>
    <message id="motivational.shout.1">
        <source>Keep it up!</source>
        <translation>Keep it up!</translation>
    </message>
    <message id="motivational.shout.2">
        <source>You're doing great!</source>
        <translation>You're doing great!</translation>
    </message>
    <message id="motivational.shout.3">
        <source>One day at a time.</source>
        <translation>One day at a time.</translation>
    </message>
    <message id="motivational.shout.4">
        <source>Be proud of yourself!</source>
        <translation>Be proud of yourself!</translation>
    </message>
    <message id="motivational.shout.5">
        <source>Every step counts.</source>
        <translation>Every step counts.</translation>
    </message>
    <message id="button.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="button.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="error.generic.title">
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message id="error.generic.description">
        <source>That did not work. Please try again.</source>
        <translation>That did not work. Please try again.</translation>
    </message>
    <message id="label.timertype.abstinence">
        <source>Without it for</source>
        <translation>Without it for</translation>
    </message>
    <message id="label.timertype.remaining">
        <source>Left to your goal</source>
        <translation>Left to your goal</translation>
    </message>
    <message id="format.current.goal">
        <source>Current goal: %1</source>
        <translation>Current goal: %1</translation>
    </message>
    <message id="action.habit.diary.entry">
        <source>New diary entry</source>
        <translation>New diary entry</translation>
    </message>
    <message id="action.habit.share">
        <source>Share progress</source>
        <translation>Share progress</translation>
    </message>
    <message id="action.habit.settings">
        <source>Habit settings</source>
        <translation>Habit settings</translation>
    </message>
    <message id="button.edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="rater.title">
        <source>Enjoying Brevant?</source>
        <translation>Enjoying Brevant?</translation>
    </message>
    <message id="rater.label.money">
        <source>Money saved</source>
        <translation>Money saved</translation>
    </message>
    <message id="rater.label.time">
        <source>Time saved</source>
        <translation>Time saved</translation>
    </message>
    <message id="rater.fallback">
        <source>Every day without it is a win worth celebrating.</source>
        <translation>Every day without it is a win worth celebrating.</translation>
    </message>
    <message id="rater.cta.title">
        <source>Would you rate the app?</source>
        <translation>Would you rate the app?</translation>
    </message>
    <message id="rater.cta.subtitle">
        <source>A few stars help others find their way out, too.</source>
        <translation>A few stars help others find their way out, too.</translation>
    </message>
    <message id="rater.button.rate">
        <source>Rate Brevant</source>
        <translation>Rate Brevant</translation>
    </message>
    <message id="rater.button.notNow">
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message id="rater.button.dontAsk">
        <source>Don&#x27;t ask again</source>
        <translation>Don&#x27;t ask again</translation>
    </message>
    <message id="title.section.current.goal">
        <source>Current goal</source>
        <translation>Current goal</translation>
    </message>
    <message id="title.alert.timewasted">
        <source>Time spent per day</source>
        <translation>Time spent per day</translation>
    </message>
    <message id="title.alert.habit.name">
        <source>Habit name</source>
        <translation>Habit name</translation>
    </message>
    <message id="title.alert.lasttime.picker">
        <source>When did you last give in?</source>
        <translation>When did you last give in?</translation>
    </message>
    <message id="title.alert.currency.picker">
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message id="message.empty.state.diary">
        <source>No entries yet. Your notes and relapses will appear here.</source>
        <translation>No entries yet. Your notes and relapses will appear here.</translation>
    </message>
    <message id="title.diary">
        <source>Diary</source>
        <translation>Diary</translation>
    </message>
    <message id="tab.title.overview">
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message id="tab.title.statistic">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="tab.title.incentives">
        <source>Incentives</source>
        <translation>Incentives</translation>
    </message>
    <message id="tab.title.motivation">
        <source>Motivation</source>
        <translation>Motivation</translation>
    </message>
    <message id="tab.title.settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="accessibility.quote.close">
        <source>Close quote</source>
        <translation>Close quote</translation>
    </message>
    <message id="accessibility.settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="shortcut.toolTip">
        <extracomment>A button's hint: its name (%1) and the key that presses it (%2).</extracomment>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="accessibility.habit.add">
        <source>Add habit</source>
        <translation>Add habit</translation>
    </message>
    <message id="title.alert.error.illegal">
        <source>Not possible</source>
        <translation>Not possible</translation>
    </message>
    <message id="message.alert.error.future.date">
        <source>That day hasn't come yet. You can add entries for today and earlier days.</source>
        <translation>That day hasn't come yet. You can add entries for today and earlier days.</translation>
    </message>
    <message id="overview.card.goals">
        <source>All goals</source>
        <translation>All goals</translation>
    </message>
    <message id="overview.button.reset">
        <source>I relapsed</source>
        <translation>I relapsed</translation>
    </message>
    <message id="overview.card.share">
        <source>Share your progress</source>
        <translation>Share your progress</translation>
    </message>
    <message id="overview.label.affirmations">
        <source>Affirmations</source>
        <translation>Affirmations</translation>
    </message>
    <message id="accessibility.overview.ring">
        <source>Progress to the current goal, open affirmations</source>
        <translation>Progress to the current goal, open affirmations</translation>
    </message>
    <message id="accessibility.calendar.previous">
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message id="accessibility.calendar.next">
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message id="accessibility.calendar.day.reset">
        <source>%1, relapse</source>
        <translation>%1, relapse</translation>
    </message>
    <message id="accessibility.calendar.day.entries" numerus="yes">
        <source>%1, %n diary entry(s)</source>
        <translation>
            <numerusform>%1, %n diary entry</numerusform>
            <numerusform>%1, %n diary entries</numerusform>
        </translation>
    </message>
    <message id="notification.permission.title">
        <source>Celebrate every goal</source>
        <translation>Celebrate every goal</translation>
    </message>
    <message id="notification.permission.message">
        <source>Brevant can tell you the moment you reach a goal, with a few words of encouragement. Nothing else.</source>
        <translation>Brevant can tell you the moment you reach a goal, with a few words of encouragement. Nothing else.</translation>
    </message>
    <message id="notification.permission.allow">
        <source>Allow notifications</source>
        <translation>Allow notifications</translation>
    </message>
    <message id="notification.permission.later">
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message id="notification.action.open">
        <source>Open habit</source>
        <translation>Open habit</translation>
    </message>
    <message id="notification.wake.description">
        <source>Shows Brevant's goal notifications while the app is closed</source>
        <translation>Shows Brevant's goal notifications while the app is closed</translation>
    </message>
    <message id="notification.autostart.name">
        <source>Brevant goal notifications</source>
        <translation>Brevant goal notifications</translation>
    </message>
    <message id="title.habit.selection">
        <source>What do you want to quit?</source>
        <translation>What do you want to quit?</translation>
    </message>
    <message id="button.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="button.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="button.next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="label.habit.creation.step">
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message id="title.habit.creation.step1">
        <source>Name and icon</source>
        <translation>Name and icon</translation>
    </message>
    <message id="title.habit.creation.step1.question">
        <source>What do you call it?</source>
        <translation>What do you call it?</translation>
    </message>
    <message id="label.habit.creation.step1.hint">
        <source>Give your habit a name and an icon you will recognise at a glance.</source>
        <translation>Give your habit a name and an icon you will recognise at a glance.</translation>
    </message>
    <message id="label.habit.icon.tap">
        <source>Click the icon to choose another</source>
        <translation>Click the icon to choose another</translation>
    </message>
    <message id="accessibility.habit.icon.change">
        <source>Choose icon</source>
        <translation>Choose icon</translation>
    </message>
    <message id="accessibility.habit.name.change">
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message id="title.habit.creation.step2">
        <source>Daily cost</source>
        <translation>Daily cost</translation>
    </message>
    <message id="title.habit.creation.step2.question">
        <source>What did it cost you each day?</source>
        <translation>What did it cost you each day?</translation>
    </message>
    <message id="label.habit.creation.step2.hint">
        <source>In money or in time: Brevant counts what you save from now on.</source>
        <translation>In money or in time: Brevant counts what you save from now on.</translation>
    </message>
    <message id="segment.label.money">
        <source>Money</source>
        <translation>Money</translation>
    </message>
    <message id="segment.label.time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="accessibility.spending.type">
        <source>Kind of cost</source>
        <translation>Kind of cost</translation>
    </message>
    <message id="title.alert.moneywasted">
        <source>Money spent per day</source>
        <translation>Money spent per day</translation>
    </message>
    <message id="button.currency">
        <source>Currency: %1</source>
        <translation>Currency: %1</translation>
    </message>
    <message id="title.habit.creation.step3">
        <source>Last time</source>
        <translation>Last time</translation>
    </message>
    <message id="title.habit.creation.step3.question">
        <source>When was the last time?</source>
        <translation>When was the last time?</translation>
    </message>
    <message id="label.habit.creation.step3.hint">
        <source>Your abstinence counts from this moment.</source>
        <translation>Your abstinence counts from this moment.</translation>
    </message>
    <message id="title.icon.selection">
        <source>Choose an icon</source>
        <translation>Choose an icon</translation>
    </message>
    <message id="icon.name.habit-default">
        <source>Prohibition sign</source>
        <translation>Prohibition sign</translation>
    </message>
    <message id="icon.name.habit-alcohol">
        <source>Wine glass</source>
        <translation>Wine glass</translation>
    </message>
    <message id="icon.name.habit-smoking">
        <source>Cigarette</source>
        <translation>Cigarette</translation>
    </message>
    <message id="icon.name.habit-drugs">
        <source>Syringe</source>
        <translation>Syringe</translation>
    </message>
    <message id="icon.name.habit-pills">
        <source>Pill</source>
        <translation>Pill</translation>
    </message>
    <message id="icon.name.habit-weed">
        <source>Cannabis leaf</source>
        <translation>Cannabis leaf</translation>
    </message>
    <message id="icon.name.habit-porn">
        <source>Incognito</source>
        <translation>Incognito</translation>
    </message>
    <message id="icon.name.habit-tv">
        <source>Television</source>
        <translation>Television</translation>
    </message>
    <message id="icon.name.habit-games">
        <source>Game controller</source>
        <translation>Game controller</translation>
    </message>
    <message id="icon.name.habit-gamepad">
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message id="icon.name.habit-facebook">
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message id="icon.name.habit-instagram">
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message id="icon.name.habit-reddit">
        <source>Reddit</source>
        <translation>Reddit</translation>
    </message>
    <message id="icon.name.habit-twitter">
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message id="icon.name.habit-youtube">
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message id="icon.name.habit-fastfood">
        <source>Fast food</source>
        <translation>Fast food</translation>
    </message>
    <message id="icon.name.habit-overeating">
        <source>Knife and fork</source>
        <translation>Knife and fork</translation>
    </message>
    <message id="icon.name.habit-pizza">
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message id="icon.name.habit-chewing-gum">
        <source>Chewing gum</source>
        <translation>Chewing gum</translation>
    </message>
    <message id="icon.name.habit-candy">
        <source>Sweets</source>
        <translation>Sweets</translation>
    </message>
    <message id="icon.name.habit-meat">
        <source>Steak</source>
        <translation>Steak</translation>
    </message>
    <message id="icon.name.habit-salt">
        <source>Salt shaker</source>
        <translation>Salt shaker</translation>
    </message>
    <message id="icon.name.habit-coffee">
        <source>Coffee</source>
        <translation>Coffee</translation>
    </message>
    <message id="icon.name.habit-soda">
        <source>Soft drink</source>
        <translation>Soft drink</translation>
    </message>
    <message id="icon.name.habit-sugar">
        <source>Spoonful of sugar</source>
        <translation>Spoonful of sugar</translation>
    </message>
    <message id="icon.name.habit-bus">
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message id="icon.name.habit-car">
        <source>Car</source>
        <translation>Car</translation>
    </message>
    <message id="icon.name.habit-cash">
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message id="icon.name.habit-casino">
        <source>Slot machine</source>
        <translation>Slot machine</translation>
    </message>
    <message id="icon.name.habit-gambling">
        <source>Dice</source>
        <translation>Dice</translation>
    </message>
    <message id="icon.name.habit-couch">
        <source>Sofa</source>
        <translation>Sofa</translation>
    </message>
    <message id="icon.name.habit-emotion-angry">
        <source>Angry face</source>
        <translation>Angry face</translation>
    </message>
    <message id="icon.name.habit-emotion-happy-sad">
        <source>Theatre masks</source>
        <translation>Theatre masks</translation>
    </message>
    <message id="icon.name.habit-emotion-happy">
        <source>Happy face</source>
        <translation>Happy face</translation>
    </message>
    <message id="icon.name.habit-emotion-natural">
        <source>Neutral face</source>
        <translation>Neutral face</translation>
    </message>
    <message id="icon.name.habit-golfing">
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message id="icon.name.habit-mucis">
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message id="icon.name.habit-headphones">
        <source>Headphones</source>
        <translation>Headphones</translation>
    </message>
    <message id="icon.name.habit-lie">
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message id="icon.name.habit-cursing">
        <source>Swearing</source>
        <translation>Swearing</translation>
    </message>
    <message id="icon.name.habit-dislike">
        <source>Thumbs down</source>
        <translation>Thumbs down</translation>
    </message>
    <message id="icon.name.habit-like">
        <source>Thumbs up</source>
        <translation>Thumbs up</translation>
    </message>
    <message id="icon.name.habit-phone">
        <source>Smartphone</source>
        <translation>Smartphone</translation>
    </message>
    <message id="icon.name.habit-calling">
        <source>Phone call</source>
        <translation>Phone call</translation>
    </message>
    <message id="icon.name.habit-missing-alerts">
        <source>Notification bell</source>
        <translation>Notification bell</translation>
    </message>
    <message id="icon.name.habit-missing-calls">
        <source>Missed call</source>
        <translation>Missed call</translation>
    </message>
    <message id="icon.name.habit-napping">
        <source>Nap</source>
        <translation>Nap</translation>
    </message>
    <message id="icon.name.habit-oversleep">
        <source>Oversleeping</source>
        <translation>Oversleeping</translation>
    </message>
    <message id="icon.name.habit-snoozing">
        <source>Snooze button</source>
        <translation>Snooze button</translation>
    </message>
    <message id="icon.name.habit-nose-picking">
        <source>Nose picking</source>
        <translation>Nose picking</translation>
    </message>
    <message id="icon.name.habit-biting-fingernails">
        <source>Nail biting</source>
        <translation>Nail biting</translation>
    </message>
    <message id="icon.name.habit-procrastination">
        <source>Procrastination</source>
        <translation>Procrastination</translation>
    </message>
    <message id="icon.name.habit-quarrel">
        <source>Crossed swords</source>
        <translation>Crossed swords</translation>
    </message>
    <message id="icon.name.habit-shopping-chart">
        <source>Shopping cart</source>
        <translation>Shopping cart</translation>
    </message>
    <message id="icon.name.habit-shopping">
        <source>Shopping bag</source>
        <translation>Shopping bag</translation>
    </message>
    <message id="icon.name.habit-slow">
        <source>Snail</source>
        <translation>Snail</translation>
    </message>
    <message id="icon.name.habit-toxic">
        <source>Biohazard</source>
        <translation>Biohazard</translation>
    </message>
    <message id="button.habit.create.first">
        <source>Create your first habit</source>
        <translation>Create your first habit</translation>
    </message>
    <message id="error.habit.create.title">
        <source>Habit not saved</source>
        <translation>Habit not saved</translation>
    </message>
    <message id="error.habit.create.description">
        <source>Your new habit could not be saved, so nothing was added. Please try again.</source>
        <translation>Your new habit could not be saved, so nothing was added. Please try again.</translation>
    </message>
    <message id="accessibility.habit.card.abstinence">
        <source>%1, without it for %2, current goal %3, %4</source>
        <translation>%1, without it for %2, current goal %3, %4</translation>
    </message>
    <message id="accessibility.habit.card.remaining">
        <source>%1, %2 left to the current goal %3, %4</source>
        <translation>%1, %2 left to the current goal %3, %4</translation>
    </message>
    <message id="accessibility.habit.menu">
        <source>Actions for %1</source>
        <translation>Actions for %1</translation>
    </message>
    <message id="accessibility.more">
        <source>More actions</source>
        <translation>More actions</translation>
    </message>
    <message id="accessibility.wheel.hours">
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message id="accessibility.wheel.minutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="accessibility.wheel.day">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="accessibility.wheel.month">
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message id="accessibility.wheel.year">
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message id="accessibility.wheel.dayperiod">
        <source>Before or after noon</source>
        <translation>Before or after noon</translation>
    </message>
    <message id="accessibility.wheel.currency">
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message id="widget.habit.parameter.title">
        <source>Habit</source>
        <translation>Habit</translation>
    </message>
    <message id="widget.habit.customisation.intent.title">
        <source>Choose a habit</source>
        <translation>Choose a habit</translation>
    </message>
    <message id="widget.empty.message">
        <source>Add a habit in Brevant to see it here.</source>
        <translation>Add a habit in Brevant to see it here.</translation>
    </message>
    <message id="widget.action.remove">
        <source>Remove widget</source>
        <translation>Remove widget</translation>
    </message>
    <message id="widget.autostart.name">
        <source>Brevant widget</source>
        <translation>Brevant widget</translation>
    </message>
    <message id="widget.autostart.comment">
        <source>Shows one of your habits on the desktop</source>
        <translation>Shows one of your habits on the desktop</translation>
    </message>
    <message id="title.diary.entry.reset">
        <source>Relapse</source>
        <translation>Relapse</translation>
    </message>
    <message id="title.diary.entry.create">
        <source>New entry</source>
        <translation>New entry</translation>
    </message>
    <message id="title.diary.entry.edit">
        <source>Edit entry</source>
        <translation>Edit entry</translation>
    </message>
    <message id="accessibility.diary.date">
        <source>Date of the entry</source>
        <translation>Date of the entry</translation>
    </message>
    <message id="accessibility.diary.note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="placeholder.diary.note">
        <source>How are you? What happened?</source>
        <translation>How are you? What happened?</translation>
    </message>
    <message id="label.diary.reset.switch">
        <source>This was a relapse (the counter starts again)</source>
        <translation>This was a relapse (the counter starts again)</translation>
    </message>
    <message id="label.habit.reset.spendings">
        <source>Spent on the relapse</source>
        <translation>Spent on the relapse</translation>
    </message>
    <message id="accessibility.diary.add">
        <source>New diary entry</source>
        <translation>New diary entry</translation>
    </message>
    <message id="accessibility.diary.reset">
        <source>relapse</source>
        <translation>relapse</translation>
    </message>
    <message id="title.alert.delete.reset">
        <source>Delete this relapse?</source>
        <translation>Delete this relapse?</translation>
    </message>
    <message id="message.alert.delete.reset">
        <source>Your counter will go back to the relapse before it, or to the start.</source>
        <translation>Your counter will go back to the relapse before it, or to the start.</translation>
    </message>
    <message id="button.delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="title.goals">
        <source>Goals</source>
        <translation>Goals</translation>
    </message>
    <message id="accessibility.goal.add">
        <source>New personal goal</source>
        <translation>New personal goal</translation>
    </message>
    <message id="segment.goals.upcoming">
        <source>Upcoming</source>
        <translation>Upcoming</translation>
    </message>
    <message id="segment.goals.completed">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message id="message.empty.state.goals">
        <source>No goal reached yet. Keep going!</source>
        <translation>No goal reached yet. Keep going!</translation>
    </message>
    <message id="message.alert.current.goal">
        <source>Show this goal as your current goal until you reach it?</source>
        <translation>Show this goal as your current goal until you reach it?</translation>
    </message>
    <message id="button.set">
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message id="button.set.current.goal">
        <source>Set as current goal</source>
        <translation>Set as current goal</translation>
    </message>
    <message id="title.goal.creation">
        <source>Personal goal</source>
        <translation>Personal goal</translation>
    </message>
    <message id="label.goal.creation.hint">
        <source>Choose when you want to reach your goal.</source>
        <translation>Choose when you want to reach your goal.</translation>
    </message>
    <message id="label.goal.from.now">
        <source>From now</source>
        <translation>From now</translation>
    </message>
    <message id="label.goal.from.reset">
        <source>Since the start of your abstinence</source>
        <translation>Since the start of your abstinence</translation>
    </message>
    <message id="title.alert.reward.purchase">
        <source>Buy this reward?</source>
        <translation>Buy this reward?</translation>
    </message>
    <message id="message.alert.reward.purchase">
        <source>Its price is taken from the money you have saved.</source>
        <translation>Its price is taken from the money you have saved.</translation>
    </message>
    <message id="button.purchase">
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="title.alert.reward.remove">
        <source>Remove this reward?</source>
        <translation>Remove this reward?</translation>
    </message>
    <message id="message.alert.reward.remove">
        <source>It leaves the list; what you paid for it stays spent.</source>
        <translation>It leaves the list; what you paid for it stays spent.</translation>
    </message>
    <message id="button.remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="title.alert.investment">
        <source>How much time do you invest?</source>
        <translation>How much time do you invest?</translation>
    </message>
    <message id="button.invest">
        <source>Invest</source>
        <translation>Invest</translation>
    </message>
    <message id="message.alert.investment.failed">
        <source>You have not saved that much time yet.</source>
        <translation>You have not saved that much time yet.</translation>
    </message>
    <message id="message.refused.reason.empty">
        <source>Write down your reason first.</source>
        <translation>Write down your reason first.</translation>
    </message>
    <message id="message.refused.reward.price">
        <source>Give the reward a price first.</source>
        <translation>Give the reward a price first.</translation>
    </message>
    <message id="message.refused.reward.unaffordable">
        <source>You have not saved enough for this reward yet.</source>
        <translation>You have not saved enough for this reward yet.</translation>
    </message>
    <message id="title.section.rewards">
        <source>Rewards</source>
        <translation>Rewards</translation>
    </message>
    <message id="title.section.investments">
        <source>Investments</source>
        <translation>Investments</translation>
    </message>
    <message id="message.empty.state.rewards">
        <source>Treat yourself with what you save: add a reward to save up for.</source>
        <translation>Treat yourself with what you save: add a reward to save up for.</translation>
    </message>
    <message id="message.empty.state.investments">
        <source>Put the time you win back to good use: add something to invest it in.</source>
        <translation>Put the time you win back to good use: add something to invest it in.</translation>
    </message>
    <message id="label.purchased">
        <source>Bought</source>
        <translation>Bought</translation>
    </message>
    <message id="label.available">
        <source>Available now</source>
        <translation>Available now</translation>
    </message>
    <message id="title.current.balance">
        <source>Current balance</source>
        <translation>Current balance</translation>
    </message>
    <message id="title.section.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Rewards bought</translation>
    </message>
    <message id="title.section.savings.todate">
        <source>Saved by this date</source>
        <translation>Saved by this date</translation>
    </message>
    <message id="title.section.savings.past.money">
        <source>Spent on the habit since that day</source>
        <translation>Spent on the habit since that day</translation>
    </message>
    <message id="title.section.savings.past.time">
        <source>Time given to the habit since that day</source>
        <translation>Time given to the habit since that day</translation>
    </message>
    <message id="label.reward.default.name">
        <source>New reward</source>
        <translation>New reward</translation>
    </message>
    <message id="label.investment.default.name">
        <source>New investment</source>
        <translation>New investment</translation>
    </message>
    <message id="label.reward.creation.name">
        <source>Name of the reward</source>
        <translation>Name of the reward</translation>
    </message>
    <message id="label.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="label.reward.creation.price">
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message id="label.reward.creation.hint">
        <source>A reward needs a price above zero.</source>
        <translation>A reward needs a price above zero.</translation>
    </message>
    <message id="title.reward.new">
        <source>New reward</source>
        <translation>New reward</translation>
    </message>
    <message id="title.reward.edit">
        <source>Edit reward</source>
        <translation>Edit reward</translation>
    </message>
    <message id="title.investment.new">
        <source>New investment</source>
        <translation>New investment</translation>
    </message>
    <message id="title.investment.edit">
        <source>Edit investment</source>
        <translation>Edit investment</translation>
    </message>
    <message id="label.investment.invested">
        <source>Invested so far: %1</source>
        <translation>Invested so far: %1</translation>
    </message>
    <message id="label.current.balance">
        <source>Current balance</source>
        <translation>Current balance</translation>
    </message>
    <message id="label.savings.since.reset">
        <source>Since the last relapse</source>
        <translation>Since the last relapse</translation>
    </message>
    <message id="label.savings.since.beginning">
        <source>Since the start</source>
        <translation>Since the start</translation>
    </message>
    <message id="label.potential.savings">
        <source>Potential savings</source>
        <translation>Potential savings</translation>
    </message>
    <message id="accessibility.reward.add">
        <source>Add reward</source>
        <translation>Add reward</translation>
    </message>
    <message id="accessibility.investment.add">
        <source>Add investment</source>
        <translation>Add investment</translation>
    </message>
    <message id="label.balance.savings">
        <source>Saved since the start</source>
        <translation>Saved since the start</translation>
    </message>
    <message id="title.section.resets">
        <source>Relapses</source>
        <translation>Relapses</translation>
    </message>
    <message id="label.savings.weekly">
        <source>Per week</source>
        <translation>Per week</translation>
    </message>
    <message id="label.savings.monthly">
        <source>Per month</source>
        <translation>Per month</translation>
    </message>
    <message id="label.savings.yearly">
        <source>Per year</source>
        <translation>Per year</translation>
    </message>
    <message id="statistic.card.progress.title">
        <source>Abstinence</source>
        <translation>Abstinence</translation>
    </message>
    <message id="statistic.label.starting.point">
        <source>Started on</source>
        <translation>Started on</translation>
    </message>
    <message id="statistic.label.total.resets">
        <source>Relapses</source>
        <translation>Relapses</translation>
    </message>
    <message id="statistic.label.previous.period">
        <source>Previous period</source>
        <translation>Previous period</translation>
    </message>
    <message id="statistic.label.average.period">
        <source>Average period</source>
        <translation>Average period</translation>
    </message>
    <message id="statistic.label.min.period">
        <source>Shortest period</source>
        <translation>Shortest period</translation>
    </message>
    <message id="statistic.label.max.period">
        <source>Longest period</source>
        <translation>Longest period</translation>
    </message>
    <message id="statistic.card.charts">
        <source>Show charts</source>
        <translation>Show charts</translation>
    </message>
    <message id="statistic.card.money.title">
        <source>Money</source>
        <translation>Money</translation>
    </message>
    <message id="statistic.label.money.on.habit">
        <source>Spent in relapses</source>
        <translation>Spent in relapses</translation>
    </message>
    <message id="statistic.label.money.on.rewards">
        <source>Spent on rewards</source>
        <translation>Spent on rewards</translation>
    </message>
    <message id="statistic.label.rewards.purchased">
        <source>Rewards bought</source>
        <translation>Rewards bought</translation>
    </message>
    <message id="statistic.card.time.title">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="statistic.label.time.on.habit">
        <source>Lost in relapses</source>
        <translation>Lost in relapses</translation>
    </message>
    <message id="statistic.label.time.on.investments">
        <source>Invested</source>
        <translation>Invested</translation>
    </message>
    <message id="statistic.label.number.of.investments">
        <source>Investments</source>
        <translation>Investments</translation>
    </message>
    <message id="statistic.chart.periods.title">
        <source>Abstinence periods</source>
        <translation>Abstinence periods</translation>
    </message>
    <message id="statistic.chart.spendings.title">
        <source>Cost of relapses</source>
        <translation>Cost of relapses</translation>
    </message>
    <message id="statistic.chart.spendings.empty">
        <source>No relapse has cost anything of this kind yet.</source>
        <translation>No relapse has cost anything of this kind yet.</translation>
    </message>
    <message id="statistic.chart.options.title">
        <source>Show the last</source>
        <translation>Show the last</translation>
    </message>
    <message id="statistic.chart.options.records.all">
        <source>All records</source>
        <translation>All records</translation>
    </message>
    <message id="statistic.chart.options.accessibility">
        <source>Number of bars</source>
        <translation>Number of bars</translation>
    </message>
    <message id="statistic.chart.axis.minutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="statistic.chart.axis.hours">
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message id="statistic.chart.axis.days">
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message id="title.alert.birthdate.picker">
        <source>Your birth date</source>
        <translation>Your birth date</translation>
    </message>
    <message id="motivation.label.life.is.short">
        <source>Life is short. Every second without the habit is yours.</source>
        <translation>Life is short. Every second without the habit is yours.</translation>
    </message>
    <message id="motivation.label.age">
        <source>Your age</source>
        <translation>Your age</translation>
    </message>
    <message id="motivation.label.years" numerus="yes">
        <source>year(s)</source>
        <translation>
            <numerusform>year</numerusform>
            <numerusform>years</numerusform>
        </translation>
    </message>
    <message id="motivation.label.since.birthday">
        <source>since your last birthday</source>
        <translation>since your last birthday</translation>
    </message>
    <message id="motivation.label.birthdate.hint">
        <source>Tap to enter your birth date and see how much time you have lived</source>
        <translation>Tap to enter your birth date and see how much time you have lived</translation>
    </message>
    <message id="accessibility.motivation.age" numerus="yes">
        <source>Your age: %n year(s) and %1 since your last birthday. Change birth date</source>
        <translation>
            <numerusform>Your age: %n year and %1 since your last birthday. Change birth date</numerusform>
            <numerusform>Your age: %n years and %1 since your last birthday. Change birth date</numerusform>
        </translation>
    </message>
    <message id="motivation.title.reasons">
        <source>My reasons</source>
        <translation>My reasons</translation>
    </message>
    <message id="message.empty.state.reasons">
        <source>Why do you want to quit? Write down your reasons and read them when it gets hard.</source>
        <translation>Why do you want to quit? Write down your reasons and read them when it gets hard.</translation>
    </message>
    <message id="accessibility.reason.add">
        <source>Add a reason</source>
        <translation>Add a reason</translation>
    </message>
    <message id="accessibility.reasons.reorder">
        <source>Reorder reasons</source>
        <translation>Reorder reasons</translation>
    </message>
    <message id="accessibility.reason.row">
        <source>Reason %1: %2</source>
        <translation>Reason %1: %2</translation>
    </message>
    <message id="reason.title">
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message id="reason.placeholder">
        <source>Why do you want to quit?</source>
        <translation>Why do you want to quit?</translation>
    </message>
    <message id="affirmations.title">
        <source>Affirmations</source>
        <translation>Affirmations</translation>
    </message>
    <message id="affirmation.title">
        <source>Affirmation</source>
        <translation>Affirmation</translation>
    </message>
    <message id="affirmations.error.msg">
        <source>Keep at least two affirmations: the overview shows them in turn.</source>
        <translation>Keep at least two affirmations: the overview shows them in turn.</translation>
    </message>
    <message id="settings.icon">
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message id="settings.color">
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message id="settings.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="settings.counter.type">
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message id="settings.counter.type.description">
        <source>Count the time since your last relapse, or the time left to your current goal.</source>
        <translation>Count the time since your last relapse, or the time left to your current goal.</translation>
    </message>
    <message id="settings.affirmations">
        <source>Affirmations</source>
        <translation>Affirmations</translation>
    </message>
    <message id="settings.affirmations.description">
        <source>Short sentences that keep you going, shown on the overview.</source>
        <translation>Short sentences that keep you going, shown on the overview.</translation>
    </message>
    <message id="settings.spendings">
        <source>Daily spendings</source>
        <translation>Daily spendings</translation>
    </message>
    <message id="settings.spendings.description">
        <source>What the habit cost you each day. Your savings are counted from it.</source>
        <translation>What the habit cost you each day. Your savings are counted from it.</translation>
    </message>
    <message id="settings.weekday">
        <source>First day of the week</source>
        <translation>First day of the week</translation>
    </message>
    <message id="settings.weekday.sunday">
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message id="settings.weekday.monday">
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message id="settings.currency">
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message id="settings.summary.title">
        <source>Title of the list</source>
        <translation>Title of the list</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="settings.language.system">
        <source>System language (%1)</source>
        <translation>System language (%1)</translation>
    </message>
    <message id="settings.privacy.lock">
        <source>Privacy lock</source>
        <translation>Privacy lock</translation>
    </message>
    <message id="settings.privacy.lock.unavailable">
        <source>The privacy lock needs your account password to be checked, and that is not possible on this computer right now. The lock stays off so you are never locked out.</source>
        <translation>The privacy lock needs your account password to be checked, and that is not possible on this computer right now. The lock stays off so you are never locked out.</translation>
    </message>
    <message id="settings.privacy.lock.unavailable.title">
        <source>Privacy lock unavailable</source>
        <translation>Privacy lock unavailable</translation>
    </message>
    <message id="settings.notifications">
        <source>Goal notifications</source>
        <translation>Goal notifications</translation>
    </message>
    <message id="settings.instagram">
        <source>Follow us on Instagram</source>
        <translation>Follow us on Instagram</translation>
    </message>
    <message id="settings.share">
        <source>Share the app</source>
        <translation>Share the app</translation>
    </message>
    <message id="settings.feedback">
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message id="settings.section.general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="settings.section.about">
        <source>Brevant</source>
        <translation>Brevant</translation>
    </message>
    <message id="message.alert.mail.unavailable">
        <source>No mail program could be opened. You can write to us at %1.</source>
        <translation>No mail program could be opened. You can write to us at %1.</translation>
    </message>
    <message id="button.copy.address">
        <source>Copy address</source>
        <translation>Copy address</translation>
    </message>
    <message id="title.color.selection">
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message id="color.name.habitColor1">
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message id="color.name.habitColor2">
        <source>Apricot</source>
        <translation>Apricot</translation>
    </message>
    <message id="color.name.habitColor3">
        <source>Sunflower yellow</source>
        <translation>Sunflower yellow</translation>
    </message>
    <message id="color.name.habitColor4">
        <source>Mint green</source>
        <translation>Mint green</translation>
    </message>
    <message id="color.name.habitColor5">
        <source>Emerald</source>
        <translation>Emerald</translation>
    </message>
    <message id="color.name.habitColor6">
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message id="color.name.habitColor7">
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message id="color.name.habitColor8">
        <source>Sky blue</source>
        <translation>Sky blue</translation>
    </message>
    <message id="color.name.habitColor9">
        <source>Azure</source>
        <translation>Azure</translation>
    </message>
    <message id="color.name.habitColor10">
        <source>Cornflower blue</source>
        <translation>Cornflower blue</translation>
    </message>
    <message id="color.name.habitColor11">
        <source>Royal blue</source>
        <translation>Royal blue</translation>
    </message>
    <message id="color.name.habitColor12">
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message id="color.name.habitColor13">
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message id="color.name.habitColor14">
        <source>Orchid</source>
        <translation>Orchid</translation>
    </message>
    <message id="color.name.habitColor15">
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message id="color.name.habitColor16">
        <source>Raspberry</source>
        <translation>Raspberry</translation>
    </message>
    <message id="color.name.habitColor17">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="color.name.habitColor18">
        <source>Slate blue</source>
        <translation>Slate blue</translation>
    </message>
    <message id="color.name.habitColor19">
        <source>Blue grey</source>
        <translation>Blue grey</translation>
    </message>
    <message id="color.name.habitColor20">
        <source>Brown</source>
        <translation>Brown</translation>
    </message>
    <message id="color.name.habitColor21">
        <source>Navy blue</source>
        <translation>Navy blue</translation>
    </message>
    <message id="title.organize">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="button.done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="accessibility.affirmation.add">
        <source>Add an affirmation</source>
        <translation>Add an affirmation</translation>
    </message>
    <message id="accessibility.affirmation.delete">
        <source>Delete affirmation</source>
        <translation>Delete affirmation</translation>
    </message>
    <message id="accessibility.affirmation.up">
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message id="accessibility.affirmation.down">
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message id="affirmations.action.delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="affirmations.hint.reorder">
        <source>The overview shows your affirmations from the bottom up.</source>
        <translation>The overview shows your affirmations from the bottom up.</translation>
    </message>
    <message id="accessibility.organize.delete">
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
    <message id="alert.discard.title">
        <source>Discard changes?</source>
        <translation>Discard changes?</translation>
    </message>
    <message id="alert.discard.message">
        <source>What you typed will be lost.</source>
        <translation>What you typed will be lost.</translation>
    </message>
    <message id="alert.discard.keep">
        <source>Keep Editing</source>
        <translation>Keep Editing</translation>
    </message>
    <message id="alert.discard.discard">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="accessibility.organize.reveal.delete">
        <source>Show Delete for %1</source>
        <translation>Show Delete for %1</translation>
    </message>
    <message id="accessibility.organize.move">
        <source>Move %1</source>
        <translation>Move %1</translation>
    </message>
    <message id="accessibility.organize.move.up">
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message id="accessibility.organize.move.down">
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message id="message.empty.state.organize">
        <source>Nothing here to sort or delete.</source>
        <translation>Nothing here to sort or delete.</translation>
    </message>
    <message id="title.alert.habit.delete">
        <source>Delete “%1”?</source>
        <translation>Delete “%1”?</translation>
    </message>
    <message id="message.alert.habit.delete">
        <source>Its diary, goals, rewards, investments and reasons are deleted with it. This cannot be undone.</source>
        <translation>Its diary, goals, rewards, investments and reasons are deleted with it. This cannot be undone.</translation>
    </message>
    <message id="accessibility.switch.on">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="accessibility.switch.off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="passlock.button.unlock">
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message id="passlock.error.title">
        <source>Unlocking is not possible</source>
        <translation>Unlocking is not possible</translation>
    </message>
    <message id="passlock.error.description">
        <source>Your user account has no password, or this computer cannot check it. Set a password for your account, then try again.</source>
        <translation>Your user account has no password, or this computer cannot check it. Set a password for your account, then try again.</translation>
    </message>
    <message id="passlock.reason">
        <source>Enter your account password to unlock Brevant.</source>
        <translation>Enter your account password to unlock Brevant.</translation>
    </message>
    <message id="passlock.dialog.title">
        <source>Brevant is locked</source>
        <translation>Brevant is locked</translation>
    </message>
    <message id="passlock.dialog.password">
        <source>Password for %1</source>
        <translation>Password for %1</translation>
    </message>
    <message id="passlock.dialog.wrong">
        <source>That password was not accepted. Try again.</source>
        <translation>That password was not accepted. Try again.</translation>
    </message>
    <message id="passlock.dialog.checking">
        <source>Checking…</source>
        <translation>Checking…</translation>
    </message>
    <message id="passlock.dialog.answer">
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message id="passlock.cover.title">
        <source>Brevant is locked</source>
        <translation>Brevant is locked</translation>
    </message>
    <message id="passlock.banner.body">
        <source>A notification arrived while the app was locked.</source>
        <translation>A notification arrived while the app was locked.</translation>
    </message>
    <message id="label.share.image">
        <source>Shared from Brevant</source>
        <translation>Shared from Brevant</translation>
    </message>
    <message id="share.title.progress.default">
        <source>My Progress</source>
        <translation>My Progress</translation>
    </message>
    <message id="share.action.copy">
        <source>Copy picture</source>
        <translation>Copy picture</translation>
    </message>
    <message id="share.action.copy.link">
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message id="share.action.saveas">
        <source>Save as…</source>
        <translation>Save as…</translation>
    </message>
    <message id="share.action.openwith">
        <source>Open with…</source>
        <translation>Open with…</translation>
    </message>
    <message id="share.copied.image">
        <source>Picture copied</source>
        <translation>Picture copied</translation>
    </message>
    <message id="share.copied.link">
        <source>Link copied</source>
        <translation>Link copied</translation>
    </message>
    <message id="share.saved">
        <source>Picture saved</source>
        <translation>Picture saved</translation>
    </message>
    <message id="share.save.title">
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message id="share.save.filter">
        <source>PNG pictures (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message id="accessibility.share.preview">
        <source>The picture to share</source>
        <translation>The picture to share</translation>
    </message>
    <message id="button.getstarted">
        <source>Get started</source>
        <translation>Get started</translation>
    </message>
    <message id="accessibility.onboarding.page">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="accessibility.onboarding.pages">
        <source>Introduction, page %1 of %2</source>
        <translation>Introduction, page %1 of %2</translation>
    </message>
    <message id="onboarding.screen1.title">
        <source>Leave a bad habit behind</source>
        <translation>Leave a bad habit behind</translation>
    </message>
    <message id="onboarding.screen1.description">
        <source>See to the second how long you have done without it.</source>
        <translation>See to the second how long you have done without it.</translation>
    </message>
    <message id="onboarding.screen4.title">
        <source>See what you save</source>
        <translation>See what you save</translation>
    </message>
    <message id="onboarding.screen4.description">
        <source>Every day without it adds money and time. Spend them on rewards you choose.</source>
        <translation>Every day without it adds money and time. Spend them on rewards you choose.</translation>
    </message>
    <message id="onboarding.screen3.title">
        <source>Reach goal after goal</source>
        <translation>Reach goal after goal</translation>
    </message>
    <message id="onboarding.screen3.description">
        <source>From one day to ten years, with a note each time you reach one.</source>
        <translation>From one day to ten years, with a note each time you reach one.</translation>
    </message>
    <message id="onboarding.screen2.title">
        <source>Stay motivated</source>
        <translation>Stay motivated</translation>
    </message>
    <message id="onboarding.screen2.description">
        <source>Keep your reasons, affirmations and a quote for each day at hand. A relapse is a new start.</source>
        <translation>Keep your reasons, affirmations and a quote for each day at hand. A relapse is a new start.</translation>
    </message>
    <message id="settings.export">
        <source>Export data…</source>
        <translation>Export data…</translation>
    </message>
    <message id="settings.restore">
        <source>Restore from file…</source>
        <translation>Restore from file…</translation>
    </message>
    <message id="backup.export.dialog.title">
        <source>Export data</source>
        <translation>Export data</translation>
    </message>
    <message id="backup.restore.dialog.title">
        <source>Restore from file</source>
        <translation>Restore from file</translation>
    </message>
    <message id="backup.file.filter">
        <source>Brevant exports (*.brevant)</source>
        <translation>Brevant exports (*.brevant)</translation>
    </message>
    <message id="backup.export.progress">
        <source>Exporting your data…</source>
        <translation>Exporting your data…</translation>
    </message>
    <message id="backup.restore.checking">
        <source>Checking the file…</source>
        <translation>Checking the file…</translation>
    </message>
    <message id="backup.restore.progress">
        <source>Restoring your data…</source>
        <translation>Restoring your data…</translation>
    </message>
    <message id="backup.progress.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="backup.export.done">
        <source>Your data was exported.</source>
        <translation>Your data was exported.</translation>
    </message>
    <message id="backup.export.failed.title">
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message id="backup.export.failed">
        <source>The data could not be exported: %1</source>
        <translation>The data could not be exported: %1</translation>
    </message>
    <message id="backup.restore.failed.title">
        <source>The file cannot be restored</source>
        <translation>The file cannot be restored</translation>
    </message>
    <message id="backup.restore.failed">
        <source>The data could not be restored: %1. Nothing was changed.</source>
        <translation>The data could not be restored: %1. Nothing was changed.</translation>
    </message>
    <message id="backup.restore.unfinished">
        <source>Your records were restored, but the settings could not be written. Brevant finishes the restore at its next start.</source>
        <translation>Your records were restored, but the settings could not be written. Brevant finishes the restore at its next start.</translation>
    </message>
    <message id="backup.restore.confirm.title">
        <source>Replace your data?</source>
        <translation>Replace your data?</translation>
    </message>
    <message id="backup.restore.confirm.current">
        <source>Habits now (%1): %2</source>
        <translation>Habits now (%1): %2</translation>
    </message>
    <message id="backup.restore.confirm.incoming">
        <source>Habits in the file (%1): %2</source>
        <translation>Habits in the file (%1): %2</translation>
    </message>
    <message id="backup.restore.confirm.backup">
        <source>Everything you have now is replaced by the file's data. A backup of your current data is kept first.</source>
        <translation>Everything you have now is replaced by the file's data. A backup of your current data is kept first.</translation>
    </message>
    <message id="backup.restore.confirm.replace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="backup.restore.none">
        <source>none</source>
        <translation>none</translation>
    </message>
    <message id="backup.habit.unnamed">
        <source>Unnamed habit</source>
        <translation>Unnamed habit</translation>
    </message>
    <message id="backup.restore.done">
        <source>Your data was restored.</source>
        <translation>Your data was restored.</translation>
    </message>
    <message id="backup.nothing.changed">
        <source>Nothing was changed.</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message id="backup.problem.unreadable">
        <source>The file cannot be read (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message id="backup.problem.foreign">
        <source>This file is not a Brevant export.</source>
        <translation>This file is not a Brevant export.</translation>
    </message>
    <message id="backup.problem.damaged">
        <source>The file is damaged.</source>
        <translation>The file is damaged.</translation>
    </message>
    <message id="backup.problem.newer">
        <source>The file was made by a newer version of Brevant. Update Brevant to restore it.</source>
        <translation>The file was made by a newer version of Brevant. Update Brevant to restore it.</translation>
    </message>
    <message id="backup.problem.duplicates">
        <source>Two records in the file have the same identifier.</source>
        <translation>Two records in the file have the same identifier.</translation>
    </message>
    <message id="backup.problem.orphans">
        <source>The file has records that belong to no habit (%1).</source>
        <translation>The file has records that belong to no habit (%1).</translation>
    </message>
    <message id="backup.problem.values">
        <source>The file has values that are not valid (%1).</source>
        <translation>The file has values that are not valid (%1).</translation>
    </message>
    <message id="backup.problem.preferences">
        <source>The file has a setting that cannot be read (%1).</source>
        <translation>The file has a setting that cannot be read (%1).</translation>
    </message>
    <message id="backup.cli.running">
        <source>Brevant is open. Close it first, or restore from its settings.</source>
        <translation>Brevant is open. Close it first, or restore from its settings.</translation>
    </message>
    <message id="backup.cli.confirm">
        <source>Replace your data with the file's? [y/N] </source>
        <translation>Replace your data with the file's? [y/N] </translation>
    </message>
    <message id="backup.cli.yes">
        <source>y|yes</source>
        <extracomment>The answers to the question above that mean yes, lower case, separated by |; the first is the letter the question shows.</extracomment>
        <translation>y|yes</translation>
    </message>
    <message id="backup.cli.backup">
        <source>Your previous data is kept in %1</source>
        <translation>Your previous data is kept in %1</translation>
    </message>
    <message id="backup.problem.special">
        <source>The file is not a regular file (a pipe, device, socket or folder) and is not read.</source>
        <translation>The file is not a regular file (a pipe, device, socket or folder) and is not read.</translation>
    </message>
    <message id="backup.problem.encoding">
        <source>The file stores its text as %1; Brevant restores only files in UTF-8.</source>
        <translation>The file stores its text as %1; Brevant restores only files in UTF-8.</translation>
    </message>
    <message id="backup.problem.unexpected">
        <source>The file holds something a Brevant export never holds (%1).</source>
        <translation>The file holds something a Brevant export never holds (%1).</translation>
    </message>
    <message id="backup.problem.text.long">
        <source>The file has a text longer than %1 characters (%2).</source>
        <translation>The file has a text longer than %1 characters (%2).</translation>
    </message>
    <message id="backup.problem.setting.large">
        <source>The file has a setting larger than %1 KiB (%2).</source>
        <translation>The file has a setting larger than %1 KiB (%2).</translation>
    </message>
    <message id="backup.problem.records.many">
        <source>The file holds more than Brevant restores (%2: at most %1).</source>
        <translation>The file holds more than Brevant restores (%2: at most %1).</translation>
    </message>
    <message id="backup.export.inside">
        <source>Brevant keeps its own data in %1. Choose a place outside that folder.</source>
        <translation>Brevant keeps its own data in %1. Choose a place outside that folder.</translation>
    </message>
    <message id="backup.repair.title">
        <source>Your data was repaired</source>
        <translation>Your data was repaired</translation>
    </message>
    <message id="backup.repair.message">
        <source>An earlier restore that failed left parts of its file in your data. They were removed, but your habits may be a mix of the old data and the file's. Restore your latest backup (%1)?</source>
        <translation>An earlier restore that failed left parts of its file in your data. They were removed, but your habits may be a mix of the old data and the file's. Restore your latest backup (%1)?</translation>
    </message>
    <message id="backup.repair.restore">
        <source>Restore backup…</source>
        <translation>Restore backup…</translation>
    </message>
    <message id="backup.repair.keep">
        <source>Keep as it is</source>
        <translation>Keep as it is</translation>
    </message>
</context>
</TS>
