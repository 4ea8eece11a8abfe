/*
 * Edits the trip commission values of one region, one row per fleet category listed. A search
 * picks the region, CarregarRegiao opens its rows, and tbAlterarClick turns editing on. Rows
 * confirmed through the panel stay in the query's cache until Gravar numbers the new ones and
 * writes them in one transaction. mudarEstado keeps m_alterando, the edits and the buttons in
 * step, and closing the form in the middle of an edit goes through Gravar or drops the pending
 * rows.
 */
#include "UnFormComissViagem.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/search/UnPainelGRID.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>

namespace tavoren {

// The select joins categoriafrota only to show and sort by the description, so UsComiss states
// that writes go to comissaoviagem alone, found by comissviagcod.
TFormComissViagem::TFormComissViagem(QWidget* parent)
    : TFormBase(parent),
      UsComiss(TUpdateSQL::Table(QStringLiteral("comissaoviagem"), {QStringLiteral("comissviagcod")})),
      QueryComiss("select comissviagcod, comissviagcomissregcod, comissviagcategfrotacod, categfrotades, "
                  "comissviagvlptab, comissviagvlpton, comissviagcadusuparcod, comissviagcadhorario, "
                  "comissviagaltusuparcod, comissviagalthorario from comissaoviagem join categoriafrota on "
                  "categfrotacod = comissviagcategfrotacod where comissviagcomissregcod = :0 order by categfrotades",
                  {}, &UsComiss),
      DsComiss(&QueryComiss, false)
{
    QueryComiss.Name = QStringLiteral("QueryComiss");
    // Posting a row only changes the cache; the new and edited rows reach the database through
    // ApplyUpdates in Gravar.
    QueryComiss.SetCachedUpdates(true);
    Componentes.Construir(AreaCliente(), DeclaracaoFormComissViagem(), {{"comiss", &DsComiss}});
    DBGrid1->SetReadOnly(true);
    // Runs at each opening, so the settings hold again after a change of region. The description
    // belongs to the joined table and must stay out of the update.
    QueryComiss.AfterOpen = [](TDataSet& d) {
        d[u"categfrotades"].SetInUpdate(false);
        for (const char* c : {"comissviagvlptab", "comissviagvlpton"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    // A new row belongs to the region shown and draws its code when saved.
    QueryComiss.OnNewRecord = [this](TDataSet& d) {
        // Zero marks a row without a number; Gravar looks for exactly this value.
        d[u"comissviagcod"].SetAsInteger(0);
        d[u"comissviagcomissregcod"].SetAsInteger(m_regiao);
    };
    // A row needs its region and category and a value above zero.
    QueryComiss.BeforePost = [](TDataSet& d) {
        if (d[u"comissviagcomissregcod"].AsInteger() <= 0 || d[u"comissviagcategfrotacod"].AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe a Categoria de Frota"), &d[u"comissviagcategfrotacod"]);
        if (d[u"comissviagvlpton"].AsFloat() <= 0)
            throw TExcecaoDataSet(QStringLiteral("O Valor da Comissão deve ser maior que zero"), &d[u"comissviagvlpton"]);
    };
    // A saved row deleted from the grid leaves the database at once.
    QueryComiss.AfterDelete = [](TDataSet& d) { TControleTransacao::ObterDatabase().ApplyUpdates({&d}); };
    m_painel = std::make_unique<TPainelGRID>(DBGrid1);
    m_painel->DefinirLookup(EditCateg->findChild<TCriadorLookup*>());
    mudarEstado(false);
}

// Defined here because the unique_ptr member needs the complete TPainelGRID type to delete it, and
// this file includes its header.
TFormComissViagem::~TFormComissViagem() = default;

void TFormComissViagem::mudarEstado(bool Alterando)
{
    m_alterando = Alterando;
    for (QWidget* w : Componentes.Marcados(QStringLiteral("edicao")))
        w->setEnabled(Alterando);
    const auto habilitar = [this](const char* nome, bool ligado) {
        if (auto* b = findChild<QToolButton*>(QLatin1String(nome)))
            b->setEnabled(ligado);
    };
    habilitar("tbGravar", Alterando);
    // Depends on m_regiao, so the region has to be set before this method is called, as
    // CarregarRegiao does.
    habilitar("tbAlterar", !Alterando && m_regiao > 0);
    habilitar("tbBuscar", !Alterando);
    habilitar("tbSair", !Alterando);
    if (auto* barra = findChild<QStatusBar*>(QStringLiteral("StatusBar1")))
        barra->showMessage(Alterando ? QStringLiteral("Alterando") : QStringLiteral("Consultando"));
}

void TFormComissViagem::CarregarRegiao(int Regiao, const QString& Descricao)
{
    m_regiao = Regiao;
    m_regiaoDes = Descricao;
    // Padded with zeros to eight digits: region 42 shows as 00000042.
    PanelCodigo->setText(QStringLiteral(" Código => ") + QStringLiteral("%1").arg(Regiao, 8, 10, QLatin1Char('0')));
    QueryComiss.Close();
    QueryComiss.Open(Regiao);
    // The panel is tied to the fields once, after the first opening; repeating it for the next
    // region would add the same edits again.
    if (!m_painelPronto) {
        // The panel's edits over the rows' fields: the category the key, the value confirming the row.
        m_painel->AdicionarCampo(&QueryComiss[u"comissviagcategfrotacod"], EditCateg, 0);
        m_painel->AdicionarCampo(&QueryComiss[u"categfrotades"], EditCategDes, 1);
        m_painel->AdicionarCampo(&QueryComiss[u"comissviagvlptab"], EditVlFixo, 1);
        m_painel->AdicionarCampo(&QueryComiss[u"comissviagvlpton"], EditValor, 2);
        // The value takes digits and one comma, and Enter writes the row (it is not a move to the next control).
        TEventosControle::De(EditValor)->OnKeyPress = [this](QWidget*, QChar& k) {
            if (k == QChar(13)) {
                // Clearing the key keeps Enter from being handled again after the row is written.
                k = QChar();
                m_painel->GravarLinha();
                return;
            }
            FiltrarTeclaDecimal(k, EditValor->text());
        };
        m_painelPronto = true;
    }
    mudarEstado(false);
}

void TFormComissViagem::tbBuscarClick()
{
    if (!MostrarPesquisaControles({EditRegiao}, {EditRegiaoDes},
                                  QStringLiteral("select comissregcod as Codigo,comissregdes as Descrição from "
                                                 "comissaoregiao where comissregdes like :0 order by comissregdes"),
                                  false, true, true))
        return;
    // Reached only when the search returned a choice; otherwise the region on screen stays as it
    // was.
    CarregarRegiao(EditRegiao->text().toInt(), EditRegiaoDes->text());
}

void TFormComissViagem::tbAlterarClick()
{
    if (m_regiao <= 0 || m_alterando)
        return;
    mudarEstado(true);
    EditCateg->setFocus();
}

bool TFormComissViagem::Gravar()
{
    // Checked before the transaction starts, so there is nothing to roll back on this path.
    if (QueryComiss.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Informe ao menos uma Categoria de Frota para a Região: ") + m_regiaoDes,
                        tmAdvertencia);
        return false;
    }
    TControleTransacao::Iniciar(this);
    try {
        QueryComiss.DisableControls();
        // Numbers have to be in place before ApplyUpdates, as comissviagcod is the key of the rows
        // written. With codes 7, 0, 0 and a sequence about to give 12, the rows end as 7, 12, 13.
        // Numbers drawn before a rollback are not returned to the sequence, so gaps can occur.
        QueryComiss.VisitarRegistros([this](bool) {
            if (QueryComiss[u"comissviagcod"].AsInteger() != 0)
                return;
            QueryComiss.Edit();
            QueryComiss[u"comissviagcod"].SetAsInteger(
                AbrirConsultaValor(QStringLiteral("select nextval ('comissaoviagem_comissviagcod_seq')")).toInt());
            QueryComiss.Post();
        });
        QueryComiss.EnableControls();
        QueryComiss.ApplyUpdates();
        TControleTransacao::Confirmar(this);
        // The cache is settled only after the transaction is confirmed; if confirming throws, this
        // step is skipped and the changes are still pending.
        QueryComiss.CommitUpdates();
    } catch (const TExcecaoDataSet& e) {
        QueryComiss.EnableControls();
        // The failure undoes the whole transaction and leaves the form in editing state, as
        // mudarEstado(false) is not reached. The false result also lets FormClose keep the form
        // open.
        TControleTransacao::Cancelar(this);
        MostrarMensagem(e.message(), tmAdvertencia);
        return false;
    } catch (const std::exception& e) {
        QueryComiss.EnableControls();
        TControleTransacao::Cancelar(this);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    mudarEstado(false);
    return true;
}

void TFormComissViagem::tbGravarClick()
{
    if (m_alterando)
        Gravar();
}

void TFormComissViagem::FormKeyPress(QChar& Key)
{
    // The value edit has its own key handler, where Enter writes the row; the form's general key
    // handling must not act on those keys as well.
    if (QApplication::focusWidget() == EditValor)
        return;
    TFormBase::FormKeyPress(Key);
}

void TFormComissViagem::FormClose(TCloseAction& Action)
{
    if (m_alterando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        // Cancel keeps the form open, and so does Yes when the save fails. Yes with a successful
        // save goes on to close, and No closes without applying the pending rows. Gravar runs only
        // after Yes, because the && stops at the first false.
        if (r == mrCancel || (r == mrYes && !Gravar())) {
            Action = TCloseAction::caNone;
            return;
        }
    }
    QueryComiss.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren
