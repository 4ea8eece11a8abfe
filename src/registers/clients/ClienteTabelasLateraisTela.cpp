/*
 * Attaches the side tables and their panels to a client screen. MontarTabelasLateraisCliente
 * creates the tables object as a named child of the form, gives it access to the client's fields,
 * places the panels and lets them follow the edit state. The register works through shared hooks
 * that receive the form and find its tables object by that name, so several screens can use the
 * same hooks. On a form without the object the hooks do nothing or return an empty or false
 * answer.
 */
#include "ClienteTabelasLateraisTela.h"

#include "ClientePaineisLaterais.h"
#include "ClienteTabelasLaterais.h"
#include "UnFormCli.h"
#include "framework/widgets/EventosDataSet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

// The register's hooks reach the side tables of the screen that calls them.
void InstalarGanchos()
{
    TPaginasCliente& p = PaginasCliente();
    // One hook stands for the whole set: the five are assigned together, so later screens leave
    // them as they are.
    if (p.AbrirTabelasLaterais)
        return;
    p.AbrirTabelasLaterais = [](TFormCli& f, int cliente) {
        if (auto* t = TabelasLateraisCliente(f))
            t->Abrir(cliente);
    };
    p.GravarTabelasLaterais = [](TFormCli& f, int cliente) {
        if (auto* t = TabelasLateraisCliente(f))
            t->Gravar(cliente);
    };
    p.TiposCobrancaAlterados = [](TFormCli& f) {
        auto* t = TabelasLateraisCliente(f);
        return t && t->TiposCobrancaAlterados();
    };
    p.TabelasLaterais = [](TFormCli& f) {
        // Same order as the datasets in HaAlteracoes and ConfirmarGravacao; the list stays empty
        // when the form has no tables object.
        QList<TDataSet*> l;
        if (auto* t = TabelasLateraisCliente(f))
            l = {&t->QueryCliSoc, &t->QueryCliR, &t->QueryCliBan, &t->QCliLP, &t->QueryCliRCA,
                 &t->QueryCliTC,  &t->QCliPlPg,  &t->QueryCliPCred, &t->QCliEnd};
        return l;
    };
    p.ValidarTabelasLaterais = [](TFormCli& f) {
        if (auto* t = TabelasLateraisCliente(f))
            t->ValidarLivrosGravacao();
    };
}

} // namespace

// Returns null until MontarTabelasLateraisCliente has run for the form. The search covers direct
// children by name, so the object must keep both its parent and its name.
TClienteTabelasLaterais* TabelasLateraisCliente(const TFormCli& Form)
{
    return Form.findChild<TClienteTabelasLaterais*>(QStringLiteral("TabelasLaterais"), Qt::FindDirectChildrenOnly);
}

// Does nothing while a reference is being added, so the new entry is not replaced by the row under
// the cursor.
void CarregarReferenciaCliente(TFormCli& Form)
{
    if (auto* p = Form.findChild<TPainelReferencias*>(); p && !p->Adicionando())
        p->CarregarReferencia();
}

void MontarTabelasLateraisCliente(TFormCli& Form)
{
    InstalarGanchos();
    // The form is the parent and deletes the object with itself, so the hooks below may keep a
    // plain pointer to the form.
    auto* t = new TClienteTabelasLaterais(&Form);
    t->setObjectName(QStringLiteral("TabelasLaterais"));
    TFormCli* f = &Form;
    // With the query closed there is no row to read, and 0 is the answer the tables take as no
    // code.
    t->RepPrincipal = [f] { return f->QueryCli.Active() ? f->QueryCli[u"clircaparcod"].AsInteger() : 0; };
    t->MunicipioEntrega = [f] { return f->QueryCli.Active() ? f->QueryCli[u"climuncodent"].AsInteger() : 0; };
    t->MunicipioCadastro = [f] { return f->QueryPar.Active() ? f->QueryPar[u"parmuncod"].AsInteger() : 0; };
    // May be null when the query has no such field; the state refusal then points at the book
    // column of the company rows.
    t->CampoLivroCliente = Form.QueryCli.FindField(QStringLiteral("clilpcod"));

    QList<TPainelLateral*> paineis;
    auto* enderecos = new TPainelOutrosEnderecos(*t);
    ColocarPainel(Form.TabOutrosEnderecos, enderecos);
    auto* socios = new TPainelSocios(*t);
    ColocarPainel(Form.TabSocios, socios);
    auto* referencias = new TPainelReferencias(*t);
    auto* bancos = new TPainelBancos(*t);
    auto* protecao = new TPainelProtecaoCredito(*t);
    // Containers are looked up by name, and panels are placed only where theirs exists.
    if (auto* abas = Form.findChild<QTabWidget*>(QStringLiteral("PageControlReferencias")))
        for (QGroupBox* g : std::initializer_list<QGroupBox*>{referencias, bancos, protecao})
            abas->addTab(g, g->title());
    auto* rcas = new TPainelRCAAlternativos(*t);
    auto* tipos = new TPainelTiposCobranca(*t);
    auto* planos = new TPainelPlanosEspeciais(*t);
    auto* livros = new TPainelLivrosEmpresa(*t);
    if (auto* g = Form.findChild<QGroupBox*>(QStringLiteral("GroupBoxVendedoresAlternativos")))
        ColocarPainel(g, rcas);
    if (auto* g = Form.findChild<QGroupBox*>(QStringLiteral("GroupBoxTiposCobranca")))
        ColocarPainel(g, tipos, 0);
    if (QWidget* gerenciais = Form.findChild<QWidget*>(QStringLiteral("TabGerenciais"))) {
        ColocarPainel(gerenciais, livros);
        ColocarPainel(gerenciais, planos);
    }
    // The price-book panel is not in the list and gets its own call in the handler.
    paineis = {enderecos, socios, referencias, bancos, protecao, rcas, tipos, planos};

    // The panels follow the client's state; the management ones also need the right.
    auto habilitar = [f, paineis, livros] {
        // The query must be open and in edit for the panels to accept input; the management right
        // is passed on separately.
        const bool editando = f->QueryCli.Active() && f->QueryCli.IsEditing();
        for (TPainelLateral* p : paineis)
            p->Habilitar(editando, f->DireitoGerencial);
        livros->Habilitar(editando, f->DireitoGerencial);
    };
    // Using the tables object as context ends the connection when it is destroyed.
    QObject::connect(&Form.DsCli, &TDataSource::stateChanged, t, habilitar);
    // The signal reports later changes only, so the state at the time of building is applied once
    // by hand.
    habilitar();
}

} // namespace tavoren
