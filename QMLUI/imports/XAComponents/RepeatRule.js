.pragma library

// A task's repeat rule as the text its "repeat" column stores, and the repeat
// state both repeat pickers hold as root properties: the state's defaults,
// the builder from state to text, the reader from text to state and the
// rules of the pickers' controls. The texts:
//   ""                       no repeat
//   "d" II                   every II days
//   "w" II ":" PPPPPPP       every II weeks on the weekdays marked "1", Sunday first
//   "m" II ":" C ":" DD      every II months on a day (C 0, DD the day - 1) or
//                            on the C-th weekday DD (C 1 to 5, DD 00 Sunday)
//   "y" II ":" C ":" MM ":" DD   every II years in month MM (January 00), day as above
// While no day is chosen DD stays empty: a pending text, never a stored one.

var Kind = {
    None: 0,
    Daily: 1,
    Weekly: 2,
    Monthly: 3,
    Yearly: 4
}

var kindLetters = ["", "d", "w", "m", "y"]

// The cycle of the monthly and yearly rules that counts days of the month;
// the others count the n-th weekday.
var DayCycle = 0

// The text holds the interval in two digits.
var MinInterval = 1
var MaxInterval = 99

// A day or month entry that is not chosen.
var NoEntry = 0

// The repeat state of a picker that has read no rule yet.
var defaults = {
    repeaterTypeSegmentSelected: Kind.None,
    repeatInterval: 1,
    weekdayCheckPattern: "1000000",
    monthlySegmentSelected: 1,
    dayOfMonthCheck: 1,
    yearlySegmentSelected: 1,
    monthInYearCheck: 1,
    dayInYearCheck: 1
}

// The decimal text of a whole number, "0" in front up to length; never cut.
// A negative number (an entry not chosen) gives the empty text.
function pad(number, length) {
    if (number < 0)
        return ""
    var text = String(Math.floor(number))
    while (text.length < length)
        text = "0" + text
    return text
}

// The rule text of a state (any object with the repeat state's properties);
// undefined for a kind the text has no form for.
function build(state) {
    var head = kindLetters[state.repeaterTypeSegmentSelected] + pad(state.repeatInterval, 2)
    switch (state.repeaterTypeSegmentSelected) {
    case Kind.None:
        return ""
    case Kind.Daily:
        return head
    case Kind.Weekly:
        return head + ":" + state.weekdayCheckPattern
    case Kind.Monthly:
        return head + ":" + state.monthlySegmentSelected + ":" + pad(state.dayOfMonthCheck - 1, 2)
    case Kind.Yearly:
        return head + ":" + state.yearlySegmentSelected + ":" + pad(state.monthInYearCheck - 1, 2) + ":"
                + pad(state.dayInYearCheck - 1, 2)
    }
    return undefined
}

// The number written in count characters of text from position on; NaN when
// they begin with no number.
function numberAt(text, position, count) {
    return parseInt(text.substr(position, count), 10)
}

// A field without a number matches no entry of its control.
function fieldAt(text, position, count) {
    var number = numberAt(text, position, count)
    return isNaN(number) ? NoEntry : number
}

// An entry counted from 1, written counted from 0.
function entryAt(text, position) {
    var number = numberAt(text, position, 2)
    return isNaN(number) ? NoEntry : number + 1
}

function kindOf(text) {
    if (text.length < 3)
        return Kind.None
    var kind = kindLetters.indexOf(text.charAt(0))
    return kind > 0 ? kind : Kind.None
}

// The state a rule text carries, as the properties to set; what it does not
// carry is not there and keeps its value.
function parse(text) {
    var state = { repeaterTypeSegmentSelected: kindOf(text) }
    if (text.length < 3)
        return state
    state.repeatInterval = fieldAt(text, 1, 2)
    switch (text.charAt(0)) {
    case "w":
        if (text.length === 11)
            state.weekdayCheckPattern = text.substr(4, 7)
        break
    case "m":
        state.monthlySegmentSelected = fieldAt(text, 4, 1)
        state.dayOfMonthCheck = entryAt(text, 6)
        break
    case "y":
        state.yearlySegmentSelected = fieldAt(text, 4, 1)
        state.monthInYearCheck = entryAt(text, 6)
        state.dayInYearCheck = entryAt(text, 9)
        break
    }
    return state
}

// The interval after a step from the one shown, held within two digits.
function steppedInterval(shown, step) {
    var interval = parseInt(shown, 10) + step
    if (isNaN(interval) || interval < MinInterval)
        return MinInterval
    return Math.min(interval, MaxInterval)
}

// The weekday pattern with one day switched: "0" becomes "1", anything else "0".
function toggledWeekday(pattern, day) {
    var mark = pattern.charAt(day) === "0" ? "1" : "0"
    return pattern.substr(0, day) + mark + pattern.substr(day + 1)
}

// Between days of the month and weekdays the day list changes its entries,
// so no chosen entry may stay.
function cycleChangeClearsDay(currentCycle, newCycle) {
    return currentCycle === DayCycle || newCycle === DayCycle
}

// What the pickers' controls do. Each takes the picker's root; the controls
// that show a part of the state come along where the step sets them.

// A user's choice: the pending rule rebuilt and announced, also when unchanged.
function rebuild(picker) {
    var built = build(picker)
    if (built !== undefined)
        picker.dtsRepeatChanged = built
    picker.builtSincePreset = true
    picker.repeatStringResultUpdated()
}

// A preset rule read into the state and its controls; never a rebuild.
function read(picker, rule, kindStrip, intervalField, monthlyStrip, yearlyStrip) {
    var state = parse(rule)
    for (var name in state)
        picker[name] = state[name]
    kindStrip.currentIndex = picker.repeaterTypeSegmentSelected
    if (state.repeatInterval !== undefined)
        intervalField.text = picker.repeatInterval
    if (state.monthlySegmentSelected !== undefined)
        monthlyStrip.currentIndex = picker.monthlySegmentSelected
    if (state.yearlySegmentSelected !== undefined)
        yearlyStrip.currentIndex = picker.yearlySegmentSelected
    picker.builtSincePreset = false
}

function chooseKind(picker, kindStrip, kind) {
    kindStrip.currentIndex = kind
    picker.repeaterTypeSegmentSelected = kind
    rebuild(picker)
}

// The interval steps from the number shown, which every writer keeps equal
// to the state's.
function stepInterval(picker, intervalField, step) {
    picker.repeatInterval = steppedInterval(intervalField.text, step)
    intervalField.text = picker.repeatInterval
    rebuild(picker)
}

function toggleWeekday(picker, day) {
    picker.weekdayCheckPattern = toggledWeekday(picker.weekdayCheckPattern, day)
    rebuild(picker)
}

// A cell of the monthly or yearly cycle strip; the current one changes nothing.
function chooseCycle(picker, cycleStrip, cycle, cycleProperty, dayProperty) {
    if (cycle === cycleStrip.currentIndex)
        return
    if (cycleChangeClearsDay(cycleStrip.currentIndex, cycle))
        picker[dayProperty] = NoEntry
    cycleStrip.currentIndex = cycle
    picker[cycleProperty] = cycle
    rebuild(picker)
}

// The state properties a cycle strip chooses, by its kind: the cycle, and
// the day that a change between days of the month and weekdays clears.
var cycleProperties = {}
cycleProperties[Kind.Monthly] = { cycle: "monthlySegmentSelected", day: "dayOfMonthCheck" }
cycleProperties[Kind.Yearly] = { cycle: "yearlySegmentSelected", day: "dayInYearCheck" }

// The weekday list marks its days in the pattern; a day or month list holds
// one entry, counted from 1.
var WeekdayPattern = "weekdayCheckPattern"

function entryChecked(picker, entryProperty, index) {
    if (!picker)
        return false
    if (entryProperty === WeekdayPattern)
        return picker.weekdayCheckPattern.charAt(index) === "1"
    return picker[entryProperty] === index + 1
}

function chooseRow(picker, entryProperty, index) {
    if (entryProperty === WeekdayPattern)
        toggleWeekday(picker, index)
    else
        chooseEntry(picker, entryProperty, index)
}

// A row of a day or month list, counted from 1 in the state.
function chooseEntry(picker, entryProperty, index) {
    picker[entryProperty] = index + 1
    rebuild(picker)
}

// The names of the days of the month, which stay numbers in every language.
function dayNames() {
    var names = []
    for (var day = 1; day <= 31; ++day)
        names.push(String(day))
    return names
}

function fillWithDays(model) {
    dayNames().forEach(function (name) {
        model.append({ name: name })
    })
}

// The name of a list model's entry from its translated names; no text
// outside the list.
function entryName(names, index) {
    return index >= 0 && index < names.length ? names[index] : ""
}

// A check box image of the pickers' pictures: "Dark" or "White".
function checkBoxImage(variant, checked, hidpi) {
    return "qrc:/QMLUI/Map/pics/CheckBox2" + variant + (checked ? "Checked" : "Unchecked") + "16px" + hidpi + ".png"
}

function hidpiSuffix(pixelScaleFactor) {
    return pixelScaleFactor < 2 ? "" : "@2x"
}
