/*
 * Reads the filter page, lists the matching bills and keeps two detail lists in step with the
 * current one. tbSelecionarClick builds the statement from Filtro, reopens QCFrete and turns to
 * the result page; from then on each scroll of QCFrete reopens QNotas and QParcelas with that
 * row's id. Export works on the list as it stands, and closing the form closes the three queries.
 */
#include "UnFormConsultaCFrete.h"

#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FaixaValorTela.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

// The main query starts as a statement that yields no rows, until a selection replaces it. The
// detail queries take the bill's id as :0. The invoices join their partner strictly, while the
// installments use a left join, so one whose charge type has no row in tc still shows, with an
// empty description.
TFormConsultaCFrete::TFormConsultaCFrete(QWidget* parent)
    : TFormBase(parent),
      QCFrete(QStringLiteral("select * from cfrete limit 0")),
      QNotas(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, pardes, nfvl from nf join par on parcod = "
                            "nfparcod where nfconhecfretecod = :0 order by nfnum, nfcod")),
      QParcelas(QStringLiteral("select cfpgcod, cfpgdvenc, cfpgtccod, tcdes, cfpgv from cfpg left join tc on tccod = "
                               "cfpgtccod where cfpg_cfrete_id = :0 order by cfpgcod")),
      DsCFrete(&QCFrete, false), DsNotas(&QNotas, false), DsParcelas(&QParcelas, false)
{
    QCFrete.Name = QStringLiteral("QCFrete");
    QNotas.Name = QStringLiteral("QNotas");
    QParcelas.Name = QStringLiteral("QParcelas");
    QCFrete.DeclararDinheiro({"cfrete_valornotas"});
    QNotas.DeclararDinheiro({"nfvl"});
    QParcelas.DeclararDinheiro({"cfpgv"});
    // Set before the controls are built, so the details follow the grid from the first row it ever
    // shows.
    QCFrete.AfterScroll = [this](TDataSet&) { QCFreteAfterScroll(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormConsultaCFrete(),
                          {{"cfrete", &DsCFrete}, {"nf", &DsNotas}, {"cfpg", &DsParcelas}});
    setWindowTitle(QStringLiteral("Consultar Conhecimento de Frete"));
    for (const char* e : {"EditOpnf", "EditForn", "EditRem", "EditNumero"})
        TCompCtrl::Create(Componentes.Controle<QLineEdit>(QLatin1String(e)))->FiltrarNumerico();
    for (const char* e : {"EditSerie", "EditSubSerie"})
        TCompCtrl::Create(Componentes.Controle<QLineEdit>(QLatin1String(e)))->FiltrarMaiuscula();
    Componentes.Controle<QCheckBox>(QStringLiteral("CheckCrescente"))->setChecked(true);
    MostrarSegundoValor(Componentes);
    for (const char* g : {"DBGridCFrete", "DBGridNotas", "DBGridParcelas"})
        new TGridCustomizado(Componentes.Controle<TDBGrid>(QLatin1String(g)));
    // Both page pointers were filled while the controls were built, through Em in the declaration;
    // before that they are null.
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
}

TFormConsultaCFrete::~TFormConsultaCFrete() = default;

void TFormConsultaCFrete::FormShow()
{
    TFormBase::FormShow();
    // The server's date is used, so a wrong clock on the workstation does not shift the period.
    // Both ends are set to today again whenever this runs, replacing what was typed before.
    const QDate hoje = ObterDataHoraServidor().date();
    Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->setDate(hoje);
    Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->setDate(hoje);
}

void TFormConsultaCFrete::FormClose(TCloseAction& Action)
{
    for (TQuery* q : {&QNotas, &QParcelas, &QCFrete})
        q->Close();
    TFormBase::FormClose(Action);
}

void TFormConsultaCFrete::tbSairClick()
{
    close();
}

QString TFormConsultaCFrete::texto(const char* controle) const
{
    return TextoControle(Componentes.Controle<QWidget>(QLatin1String(controle))).trimmed();
}

TFiltroConsultaCFrete TFormConsultaCFrete::Filtro() const
{
    TFiltroConsultaCFrete f;
    f.QualquerData = Componentes.Controle<QCheckBox>(QStringLiteral("CheckQData"))->isChecked();
    f.PorEmissao = Componentes.Controle<QComboBox>(QStringLiteral("cbTipoData"))->currentIndex() == 1;
    f.De = Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->date();
    f.Ate = Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->date();
    f.Operacao = texto("EditOpnf");
    f.Fornecedor = texto("EditForn");
    f.Remetente = texto("EditRem");
    f.CFOP = texto("EditCFOP");
    f.Numero = texto("EditNumero");
    f.Serie = texto("EditSerie");
    f.SubSerie = texto("EditSubSerie");
    // The combo indexes go into the filter as plain numbers, so the order of the declared items is
    // part of their meaning: in cbOrdem 0 is the entry date, 1 the issue date, 2 the number and 3
    // the value.
    f.ModoValor = Componentes.Controle<QComboBox>(QStringLiteral("ComboFlagV"))->currentIndex();
    f.Valor1 = texto("Edit1");
    f.Valor2 = texto("Edit3");
    f.Ordem = Componentes.Controle<QComboBox>(QStringLiteral("cbOrdem"))->currentIndex();
    f.Crescente = Componentes.Controle<QCheckBox>(QStringLiteral("CheckCrescente"))->isChecked();
    return f;
}

void TFormConsultaCFrete::tbSelecionarClick()
{
    TTrechoSQL sql;
    // A filter that cannot be turned into SQL throws here, before QCFrete is reopened: the former
    // result stays and the page does not change.
    try {
        sql = SQLConsultaCFrete(Filtro());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    ReabrirDataSet(QCFrete, sql);
    QCFrete.First();
    // Called directly so that the details do not depend on First causing a scroll, as when the new
    // list is empty.
    QCFreteAfterScroll();
    PageControl1->setCurrentIndex(1);
}

void TFormConsultaCFrete::QCFreteAfterScroll()
{
    // Without a current bill the id is 0, and the details are still reopened with it. If bill 120
    // was shown and the next selection finds nothing, its invoices and installments do not linger
    // on screen.
    const int id = QCFrete.Active() && !QCFrete.IsEmpty() ? QCFrete[u"cfrete_id"].AsInteger() : 0;
    for (TQuery* q : {&QNotas, &QParcelas}) {
        q->Close();
        q->Open(id);
    }
}

void TFormConsultaCFrete::tbExportarClick()
{
    // The inactive case comes first: before any selection there may be no open dataset to ask for
    // rows.
    if (!QCFrete.Active() || QCFrete.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    // The time is written without colons, which Windows does not allow in file names: 14:30:05
    // becomes 143005. The seconds keep successive exports from proposing the same name.
    MostrarExportacaoArquivo(QCFrete, ObterPastaDesktop() + QStringLiteral("\\Consulta de conhecimento de frete ")
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

} // namespace tavoren
