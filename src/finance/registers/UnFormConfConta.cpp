/*
 * Edits two configuration rows, one shared and one of the logged-in company, as if they were a
 * single record. bbAlterarClick puts both in edit, bbGravarClick posts them to their caches and
 * applies the two together, and cancelar discards both. The state of QConfConta alone tells
 * whether the screen is in edit, and the buttons, the Escape key and closing all follow it.
 */
#include "UnFormConfConta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/VerificacoesDataSet.h"

namespace tavoren {

TFormConfConta::TFormConfConta(QWidget* parent)
    : TFormBase(parent),
      // Only the columns changed are written: a stale row read by this screen never overwrites what another
      // station (or the payroll screens) stored in the columns left alone.
      UsConfConta(TUpdateSQL::Table(QStringLiteral("confconta"), {QStringLiteral("confcontacod")}, true)),
      QConfConta(QStringLiteral("select * from confconta order by confcontacod limit 1"), {}, &UsConfConta),
      DsConfConta(&QConfConta, false),
      UsConf(TUpdateSQL::Table(QStringLiteral("conf"), {QStringLiteral("confempparcod")}, true)),
      QConf(QStringLiteral("select confcontacredtransfcx, confcontadebtransfcx, confempparcod from conf where "
                           "confempparcod = :0"),
            {}, &UsConf),
      DSConf(&QConf, false)
{
    QConfConta.Name = QStringLiteral("QConfConta");
    QConf.Name = QStringLiteral("QConf");
    QConfConta.SetFieldDefs(DeclaracaoFormConfConta().Campos(QStringLiteral("cc")));
    std::vector<TFieldDef> conf = DeclaracaoFormConfConta().Campos(QStringLiteral("conf"));
    // The key has no component on the screen, so the declaration does not supply it, yet UsConf
    // needs it to find the row to update.
    conf.push_back(TFieldDef("confempparcod"));
    QConf.SetFieldDefs(std::move(conf));
    QConfConta.SetCachedUpdates(true);
    QConf.SetCachedUpdates(true);
    QConfConta.BeforeDelete = [](TDataSet&) {
        MostrarMensagem(QStringLiteral("Não é permitido remover esse registro!"), tmAdvertencia);
        Abort();
    };
    // The same refusal to delete serves both rows.
    QConf.BeforeDelete = QConfConta.BeforeDelete;
    // The one row's key is 1 whoever stores it first.
    QConfConta.BeforePost = [](TDataSet& d) {
        if (d.State() == TDataSetState::dsInsert)
            d[u"confcontacod"].SetAsInteger(1);
    };
    QConfConta.AfterScroll = [this](TDataSet&) { mostrarDescricoes(); };
    DsConfConta.OnStateChange = [this](TDataSource&) { AtualizarEstado(); };
    DSConf.OnStateChange = DsConfConta.OnStateChange;

    // Must come before the queries are opened: their events fill descriptions and switch buttons
    // that exist only from here on.
    Componentes.Construir(AreaCliente(), DeclaracaoFormConfConta(), {{"cc", &DsConfConta}, {"conf", &DSConf}});
    setWindowTitle(QStringLiteral("Configurações de Contas"));
    // The accounts are typed once "Alterar" puts the configuration in edit.
    for (TDBEdit* e : findChildren<TDBEdit*>())
        DefinirMotivoSemDigitacao(e, QStringLiteral("Clique em \"Alterar\" para digitar as contas."));
    QConfConta.Open();
    QConf.Open(QVariantList{Sessao().Empresa});
    // QConf has no scroll event of its own, and it was still closed when QConfConta opened, so its
    // descriptions are filled here.
    mostrarDescricoes();
    AtualizarEstado();
}

// QConf is left out on purpose of the rule: a company without a conf row never puts it in edit.
bool TFormConfConta::editando() const
{
    return QConfConta.IsEditing();
}

void TFormConfConta::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    PageControl1->setCurrentIndex(0);
}

void TFormConfConta::mostrarDescricoes()
{
    Componentes.PreencherDescricoes(&DsConfConta);
    Componentes.PreencherDescricoes(&DSConf);
}

// Called on a state change of either source. "edicao" is the tag the declaration puts on the
// search buttons.
void TFormConfConta::AtualizarEstado()
{
    const bool edicao = editando();
    bbAlterar->setEnabled(!edicao);
    bbGravar->setEnabled(edicao);
    Componentes.Habilitar(QStringLiteral("edicao"), edicao);
}

void TFormConfConta::bbAlterarClick()
{
    if (editando())
        return;
    try {
        // A missing row, or one with a key of 0 or less, leads to an insert; the usual row, key 1,
        // is edited.
        if (QConfConta.IsEmpty() || QConfConta[u"confcontacod"].AsInteger() <= 0) {
            QConfConta.Insert();
            // Only provisional: BeforePost turns it into 1.
            QConfConta[u"confcontacod"].SetAsInteger(0);
        } else {
            QConfConta.Edit();
        }
        // The company's row is edited if it exists and is never created here.
        if (!QConf.IsEmpty())
            QConf.Edit();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Post only moves the rows out of edit and into the caches; the database is written when the
// updates are applied. That is why a failure at that point has to put the rows back in edit.
// Callers get no result and must check editando() afterwards.
void TFormConfConta::bbGravarClick()
{
    if (!editando())
        return;
    try {
        QConfConta.Post();
        if (QConf.IsEditing())
            QConf.Post();
        // Both rows or neither: a failure rolls both back and leaves the caches pending.
        TControleTransacao::AplicarAtualizacoes(this, {&QConfConta, &QConf});
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // The screen stays in edit with what was typed, to be corrected and saved again.
        if (!QConfConta.IsEditing())
            QConfConta.RetomarEdicao();
        if (!QConf.IsEmpty() && !QConf.IsEditing())
            QConf.RetomarEdicao();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    mostrarDescricoes();
}

// Both calls are needed for each row: Cancel drops what is being typed, CancelUpdates what an
// earlier post left in the cache.
void TFormConfConta::cancelar()
{
    QConfConta.Cancel();
    QConfConta.CancelUpdates();
    QConf.Cancel();
    QConf.CancelUpdates();
    mostrarDescricoes();
}

void TFormConfConta::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        // Marks the key as handled. In edit, Escape asks and only abandons the changes; a second
        // Escape then closes the screen.
        Key = 0;
        if (!editando())
            close();
        else if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            cancelar();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// With an edit pending, yes saves, no discards, and any other answer changes nothing.
void TFormConfConta::FormClose(TCloseAction& Action)
{
    if (editando()) {
        const int resposta =
            MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        if (resposta == mrYes)
            bbGravarClick();
        else if (resposta == mrNo)
            cancelar();
        // Cancel, or a save that failed and left the edit: the screen stays.
        if (editando()) {
            Action = TCloseAction::caNone;
            return;
        }
    }
    TFormBase::FormClose(Action);
}

} // namespace tavoren
