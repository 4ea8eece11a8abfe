#pragma once
// The screen opener and the open-screen list.
//
// Every screen class has one program-wide screen variable: the open instance or nothing (a QPointer, so it
// empties itself when the screen is freed). Screens are made by class name through the factory registered for the
// class; a class of the catalogue (CatalogoTelas.h) without a factory opens as an empty TFormBase with the
// catalogue's caption until its own screen registers. The open-screen list records which screens are open, so the
// main window can refuse to close while one is. See docs/mainwindow.md.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <functional>

namespace tavoren {

// ---- screen classes ---------------------------------------------------------------------------------------------

using TFabricaTela = std::function<QWidget*()>;

// Registers (or replaces) the factory of a screen class. The screen made should be a top-level window whose
// objectName is its component name (the class name without the leading 'T', when left empty). An empty factory
// takes the registration back.
void RegistrarClasseTela(const QString& classe, TFabricaTela fabrica);
// True when the class is registered or listed in the catalogue.
bool ClasseTelaConhecida(const QString& classe);
// True when the class's own screen is registered (not only listed in the catalogue).
bool TelaConstruida(const QString& classe);
// The classes whose screens are registered.
QStringList ClassesTelaRegistradas();
// What a routine whose screen is not built yet says instead of opening an empty window.
QString MensagemTelaNaoConstruida(const QString& legenda);
// The catalogue's caption of a class ('' when not listed).
QString LegendaClasseTela(const QString& classe);
// The program-wide screen variable of a class.
QPointer<QWidget>& VariavelTela(const QString& classe);
// The open screen of a class, or nullptr.
QWidget* TelaAberta(const QString& classe);

// Makes a new instance of the class (its factory, or the empty stand-in with the catalogue's caption) without
// showing or registering it; objectName and the property "ClasseTela" are set. Throws like AbrirTela.
QWidget* CriarTelaClasse(const QString& classe);

// A register shown as a dialog over the screen at work, so that the record saved or chosen there goes back into the
// field that called it: the class made by its factory, shown modally and freed after. Returns the code of the
// record the register showed last - a party register's party, or `CampoCodigo` of a CRUD screen's main data
// source - and an invalid value when it showed none (or the class is not built yet: the user is told so).
QVariant AbrirCadastroDialogo(const QString& Classe, const QString& CampoCodigo = {});

// ---- the opener ------------------------------------------------------------------------------------------------

// Brings the open screen of the class to the front (restored when minimised) or creates and shows it (its OnShow
// handler runs once more, as the original opener did); then records it as open and restores the separators.
// Errors while the screen is created propagate and nothing is registered. Throws std::invalid_argument for a
// class that is neither registered nor catalogued. A catalogued class whose screen is not built yet opens nothing:
// the user is told so (MensagemTelaNaoConstruida with the catalogue's caption) and nullptr is returned. Returns the
// screen.
QWidget* AbrirTela(const QString& classe);

// The opener of screens that take a mode: an open screen is only brought to the front, keeping its mode;
// otherwise the screen is created hidden, each mode value is stored in it as a property ("Tipo" the kind text,
// "Flag" the flag ...), then it is shown and registered. Returns the screen.
QWidget* AbrirTelaModo(const QString& classe, const QVariantMap& modo);

// Restores a minimised screen and brings it to the front.
void TrazerTelaFrente(QWidget* tela);

// ---- the open-screen list ----------------------------------------------------------------------------------------

struct TipoForm {
    QPointer<QWidget> form;
    QString nome;   // the screen's objectName when registered
    bool aberta = false;
    TipoForm* proximo = nullptr;
};

// The program-wide head of the list (newest first).
TipoForm*& ListaTelasAbertas();

// An entry named like the screen is refreshed and marked open; otherwise a new one goes to the head.
TipoForm* RegistrarTelaAberta(TipoForm*& cabeca, QWidget* tela);
// Marks the screen's entry closed; returns it or nullptr.
TipoForm* MarcarTelaFechada(TipoForm* cabeca, QWidget* tela);
// The entry named like the screen (entries whose screen is gone are skipped), or nullptr.
TipoForm* LocalizarTelaAberta(TipoForm* cabeca, QWidget* tela);
// True when no screen is open; otherwise brings the first open one to the front, asks it to close and returns false.
bool FecharTelasAbertas(TipoForm* cabeca);
// Asks every open screen to close in turn (each may ask to save its edit); stops at one that stays open. True when
// no screen is open any more.
bool FecharTodasTelasAbertas(TipoForm* cabeca);
// Disposes every entry; the head ends empty.
void LimparTelasAbertas(TipoForm*& cabeca);

// Hooks the list into the base screen's close (every TFormBase marks itself closed). Done by the first opening;
// the main window calls it at creation.
void InstalarListaTelas();

// ---- the main window ---------------------------------------------------------------------------------------------

// What screens ask of the main window while it exists (it fills these at creation and empties them when it goes);
// an empty one does nothing.
struct TServicosJanelaPrincipal {
    std::function<void()> RemontarMenu;       // the menu tree built again for the login (changed rights)
    std::function<void()> RemontarHistorico;  // the recent screens read again
    std::function<void()> MostrarHistorico;   // the recent-screens area shown
    std::function<void()> ContarMensagens;    // the unread messages counted again
    std::function<void()> MostrarEmpresa;     // the logged-in company's name read again (it was renamed)
};
TServicosJanelaPrincipal& ServicosJanelaPrincipal();
// The hook when set.
void AcionarServico(const std::function<void()>& servico);
// Every recent screen of a user forgotten (the main window's and the user register's "empty history").
void EsvaziarHistoricoAcesso(int Usuario);

// ---- processes ---------------------------------------------------------------------------------------------------

// True when a process of this workstation runs the executable: its file name compared without regard to case, or
// the whole path. Both the executable link and the first command-line word of each process are looked at.
bool VerificarProcessoExecucao(const QString& executavel);

} // namespace tavoren
