.import "CloudInviteCheck.js" as InviteCheck

// The page flow the share forms have in common. A form offers `baseEmail`,
// `memberType`, `showAlert_(message)`, `hideAlert_()` and its pages by the
// names the share handler uses.

// Shows the named page alone; an unknown name changes nothing.
function showPage(pages, page) {
    if (!pages.hasOwnProperty(page))
        return
    for (var name in pages)
        pages[name].visible = name === page
}

// Sends the form's invitation once it passes the checks, then empties the
// form and goes back to the members; otherwise the alert says why it waits.
// alreadyShared(email) asks the share handler, send(name, email, memberType)
// hands the invitation on.
function sendInvite(form, nameField, emailField, alreadyShared, send) {
    var name = nameField.text
    var email = emailField.text
    var problem = InviteCheck.inviteProblem(name, email, form.baseEmail, alreadyShared)
    if (problem !== "") {
        form.showAlert_(problem)
        return
    }
    send(name, email, form.memberType)
    nameField.text = ""
    emailField.text = ""
    form.memberType = 0
    form.hideAlert_()
    form.showPage("MEMBERS")
}
