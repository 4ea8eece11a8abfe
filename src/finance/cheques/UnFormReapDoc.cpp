/*
 * Lists cheques in state 'DR', lets the user mark them and passes the marked ones to
 * ReapresentarCheques. The constructor wires the dataset, the grid and the marking helper;
 * tbSelecionarClick fills the list, and tbGravarClick gathers the rows marked "X", asks, calls the
 * service and reads the list again. The check column of QueryDoc ties these steps together: the
 * helper marks it, and the total and the save depend on it.
 */
#include "UnFormReapDoc.h"

#include "finance/services/UnReapresentacaoCheques.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

namespace tavoren {

// The inner join with tc and tctdoc = 'CH' keep just the titles with a cheque collection type,
// while the left join keeps cheques that have no matching row in tdvch. docempparcod and doccod
// are not shown in the grid but must stay selected: tbGravarClick identifies each title by that
// pair.
QString SQLChequesReapresentar()
{
    return QStringLiteral(
        "select cast('' as varchar(1)) as check, doccod, docempparcod, docsta, docdvenc, docv, docnum, doctccod, "
        "tcdes, docbancod, docdesc, docjuros, docdpag, docdbai, docag, doccc, docdlan, doctdvchcod, tdvchdes, "
        "docdsta, docdvenco, docfunparcod from doc join tc on doctccod = tccod "
        "left join tdvch on doctdvchcod = tdvchcod "
        "where doctipo in ('CRC','CRO') and docsta in ('DR') and tctdoc = 'CH' "
        "order by docdvenc, docempparcod, doccod");
}

TFormReapDoc::TFormReapDoc(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // The marks live in the list only: the re-presentation is the title service's.
    QueryDoc.SetCachedUpdates(true);
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.DeclararDinheiro({QStringLiteral("docv"), QStringLiteral("docdesc"), QStringLiteral("docjuros")});
    // tbGravar is set by Construir below, so QueryDoc must not be opened before that call.
    QueryDoc.AfterScroll = [this](TDataSet& d) { tbGravar->setEnabled(d.Active() && !d.IsEmpty()); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormReapDoc(), {{"doc", &DsDoc}});
    DBGrid1->SetReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_marcas = new TGridCustomizado(DBGrid1);
    m_marcas->DefinirColunaMarcacao(DBGrid1->Columns(0));
    m_marcas->TituloBusca = QStringLiteral("Busca de cheques");
    m_marcas->MensagemNaoEncontrado = QStringLiteral("Cheque não encontrado.");
    m_marcas->PerguntarPeloTitulo = true;
    // Each recount of the marks sends the docv total to panel 1, beside the caption in panel 0.
    m_marcas->AoTotalizar = [this](const TCatalogoCampo& c) { mostrarTotal(c.ObterTotal(QStringLiteral("docv"))); };
    m_marcas->AdicionarTotal(QStringLiteral("docv"), 0);
    // Space marks (the helper's), Enter goes on to the next column.
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& k) {
        m_marcas->TeclarGrade(k);
        AvancarColunaGrade(DBGrid1, k);
    };
    tbGravar->setEnabled(false);
    StatusBar2->DefinirTextoPainel(0, QStringLiteral("Total Cheques a Reapresentar"));
    mostrarTotal(0);
}

void TFormReapDoc::FormShow()
{
    TFormBase::FormShow();
    // Showing the form again would otherwise add the login and the company to the window title a
    // second time.
    if (m_mostrada)
        return;
    m_mostrada = true;
    TQuery q(QStringLiteral("select pardes from par where parcod = :0"));
    q.Open(Sessao().Empresa);
    setWindowTitle(windowTitle() + QStringLiteral(" - [") + Sessao().Login.toUpper() + QStringLiteral("] - ") +
                   q[u"pardes"].AsString().toUpper());
    mostrarTotal(0);
}

void TFormReapDoc::mostrarTotal(double Total)
{
    StatusBar2->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00.00"), Total));
}

void TFormReapDoc::tbSelecionarClick()
{
    ReabrirDataSet(QueryDoc, TTrechoSQL(SQLChequesReapresentar()));
    QueryDoc.First();
    // The rows just read carry no marks from the earlier list, so the column title must not keep
    // one either.
    DBGrid1->Columns(0)->SetTitleCaption(QStringLiteral(" "));
    tbGravar->setEnabled(!QueryDoc.IsEmpty());
}

void TFormReapDoc::tbGravarClick()
{
    QList<std::pair<int, int>> titulos;
    TDecimal soma;
    if (QueryDoc.Active())
        QueryDoc.VisitarRegistros([&](bool) {
            if (QueryDoc[u"check"].AsString() != QLatin1String("X"))
                return;
            titulos.append({QueryDoc[u"docempparcod"].AsInteger(), QueryDoc[u"doccod"].AsInteger()});
            soma = soma + QueryDoc[u"docv"].AsDecimal();
        });
    if (soma == TDecimal()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Número de documentos a reapresentar: %1. Prosseguir reapresentação?")
                            .arg(titulos.size()),
                        tmConfirmacao) != mrYes)
        return;
    try {
        ReapresentarCheques(TControleTransacao::ObterDatabase(), Sessao().Usuario, titulos);
    } catch (const std::exception& e) {
        // Nothing was written: the list keeps its marks.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The re-presented cheques are no longer 'DR', so reading again takes them off the list and
    // keeps them out of a second save.
    tbSelecionarClick();
}

void TFormReapDoc::tbSairClick() { close(); }

// Esc closes (after the question while a row is in edit), F1 the help: the program's form keys.
void TFormReapDoc::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryDoc, Key, Shift, this);
}

} // namespace tavoren
