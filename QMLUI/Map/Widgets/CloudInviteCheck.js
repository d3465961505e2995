// What keeps an invitation of the share forms from going out: the alert's
// message, or "" when it may be sent. Name and e-mail count as typed, and
// the checks run in this order; alreadyShared(email) asks the share handler
// and is only asked once the others pass.
function inviteProblem(name, email, baseEmail, alreadyShared) {
    if (name.length < 3)
        return qsTr("Name too short.")
    if (email.length < 6 || email.indexOf("@") < 0 || email.indexOf(".") < 0)
        return qsTr("Email not valid.")
    if (email.toLowerCase() === baseEmail.toLowerCase())
        return qsTr("Invitation to self.")
    if (alreadyShared(email))
        return qsTr("Already invited.")
    return ""
}
