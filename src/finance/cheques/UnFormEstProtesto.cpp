/*
 * Lists open titles in a protest status and reverses the protest of those marked. The constructor
 * locks the query against new and deleted rows, builds the screen and opens three columns to the
 * clerk; the first FormShow sets the period to today. ToolButton3Click builds the select from the
 * filters and fills QueryDoc, where marks and corrections wait unsaved. tbGravarClick runs gravar,
 * which gathers the marked rows with their changed fields, asks, and passes them to the service in
 * a single call before listing again.
 */
#include "UnFormEstProtesto.h"

#include "UnListaCheques.h"

#include "finance/services/UnProtestoTitulos.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

namespace tavoren {

namespace {

// Open receivables of every company in a protest status, with what the grid shows beside their codes.
const char* const kSelecao =
    "select d.docdevparcod, p.pardes, d.doccod, cast(' ' as varchar(1)) as check, d.doctipo, d.docsta, "
    "cast(d.docdvenc as date) as docdvenc, d.docv, d.docdpag, d.docnum, d.doctccod, d.docbancod, d.docempparcod, "
    "d.docag, d.doccc, d.doc_valor_protesto, d.doc_orgao_protesto, cast(d.docdlan as date) as docdlan, d.docdsta, "
    "d.docfunparcod, d.doc_notafiscal, tc.tctdoc as cob, tc.tcdes as cobranca, b.bandes as banco "
    "from doc d left join par p on d.docdevparcod = p.parcod left join tc on tc.tccod = d.doctccod "
    "left join ban b on b.bancod = d.docbancod "
    "where d.doctipo in ('CRC','CRO') and d.docdbai is null and d.docsta in ('EP','PT','NE')";

// The mark and the two values the clerk may correct. A field opened here is saved only if gravar
// also names it in its call to CamposAlterados.
const char* const kEditaveis[] = {"check", "doc_valor_protesto", "doc_orgao_protesto"};



} // namespace

TFormEstProtesto::TFormEstProtesto(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false)
{
    QueryDoc.Name = QStringLiteral("QueryDoc");
    // Marks and corrections stay in the list: the reversal is written by its service.
    QueryDoc.SetCachedUpdates(true);
    // Insert and delete are both refused, so the rows stay those of the select.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryDoc.DeclararDinheiro({"docv", "doc_valor_protesto"});
    QueryDoc.AfterScroll = [this](TDataSet& d) { tbGravar->setEnabled(d.Active() && !d.IsEmpty()); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormEstProtesto(), {{"doc", &DsDoc}});
    // Copies the filter controls into the TControlesFiltro part of this form. It has to follow
    // Construir, which creates them, and come before ComboData, EditDoc and EditNF are used below.
    static_cast<TControlesFiltro&>(*this) = ControlesFiltro(Componentes);
    DefinirColunasEditaveis(*DBGrid1, kEditaveis, Qt::white);
    m_marcas = MarcasDocumentos(DBGrid1);
    m_marcas->AoTotalizar = [this](const TCatalogoCampo& c) {
        StatusBar2->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00.00"), c.ObterTotal(QStringLiteral("docv"))));
    };
    m_marcas->AdicionarTotal(QStringLiteral("docv"), 0);
    DBGrid1->SetReadOnly(true);
    TEventosControle::De(EditDoc)->OnKeyPress = [](QWidget*, QChar& k) { ConverterTeclaMaiuscula(k); };
    TEventosControle::De(EditNF)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    ComboData->setCurrentIndex(1);
    tbGravar->setEnabled(false);
    StatusBar2->DefinirTextoPainel(0, QStringLiteral("Total Documentos a Protestar"));
    StatusBar2->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00.00"), 0));
}

void TFormEstProtesto::FormShow()
{
    TFormBase::FormShow();
    // A second show stops here, keeping the period the clerk has set.
    if (m_mostrada)
        return;
    m_mostrada = true;
    PrepararTela(this);
    // Today is read from the server, so the period does not depend on the station's clock.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPVenc1->setDate(hoje);
    DTPVenc2->setDate(hoje);
}

void TFormEstProtesto::ToolButton3Click()
{
    TTrechoSQL s{QString::fromLatin1(kSelecao)};
    // Item 0 of the combo filters by entry date and any other by due date, the constructor's
    // starting choice. Both ends of the period are included, and ticking CheckQData leaves the
    // period out altogether.
    if (!CheckQData->isChecked())
        s += TTrechoSQL(QStringLiteral(" and cast(d.%1 as date) between :0 and :1")
                            .arg(ComboData->currentIndex() == 0 ? QStringLiteral("docdlan") : QStringLiteral("docdvenc")),
                        {DTPVenc1->date(), DTPVenc2->date()});
    s += FiltrosTitulos(EditTCCod, EditDev, EditDoc, EditNF);
    s += QStringLiteral(" order by d.docdvenc, d.docnum, d.docempparcod, d.doccod");
    if (!ReabrirDataSet(QueryDoc, s))
        return;
    MostrarLista(QueryDoc, *DBGrid1, tbGravar);
}

void TFormEstProtesto::tbGravarClick()
{
    // gravar catches nothing itself, so an error from the service goes up through GravarAvisando.
    GravarAvisando([this] { gravar(); });
}

void TFormEstProtesto::gravar()
{
    if (!QueryDoc.Active())
        return;
    // A mark or correction in a row still being edited counts only once posted.
    if (QueryDoc.IsEditing())
        QueryDoc.Post();
    QList<TAlteracaoTitulo> titulos;
    double soma = 0;
    QueryDoc.VisitarRegistros([&](bool) {
        if (QueryDoc[u"check"].AsString() != QLatin1String("X"))
            return;
        soma += QueryDoc[u"docv"].AsFloat();
        // Company and code together point to the title; the changed fields travel beside them, so
        // corrections typed in unmarked rows are not sent.
        titulos.append({QueryDoc[u"docempparcod"].AsInteger(), QueryDoc[u"doccod"].AsInteger(),
                        CamposAlterados(QueryDoc, {"doc_valor_protesto", "doc_orgao_protesto"})});
    });
    if (soma == 0) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Número de documentos a Estornar: %1. Prosseguir com Estorno?")
                            .arg(titulos.size()),
                        tmConfirmacao) != mrYes)
        return;
    EstornarProtestos(TControleTransacao::ObterDatabase(), titulos);
    // Reached only when the service returns normally: an exception skips it, and the marks and
    // corrections stay on screen for another try.
    ToolButton3Click();
}

void TFormEstProtesto::tbSairClick()
{
    close();
}

} // namespace tavoren
