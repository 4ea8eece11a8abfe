/*
 * Searches production orders and follows the cursor down two levels of detail. ToolButton3Click
 * turns the filter controls into SQL, loads QOP and switches to the result page; a move in QOP
 * reopens QOPI and the observation, and a move in QOPI reopens the raw materials, cost items and
 * lots. The AfterScroll handlers carry this chain, and the search also calls the first of them
 * itself. The controls have to be built before QOP is opened, since its handler writes to MemoObs.
 */
#include "UnConsultaOP.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// QOP starts with a query that returns no row, and ToolButton3Click replaces its text. The three
// item-level queries take the order as :0 and the product as :1, the sequence in which
// QOPIAfterScroll passes the key.
TFormConsultaOP::TFormConsultaOP(QWidget* parent)
    : TFormBase(parent),
      QOP(QStringLiteral("select * from op limit 0")),
      QOPI(QStringLiteral("select opi.*, prodes, proref from opi join pro on opiprocod = procod where opiopcod = :0 "
                          "order by prodes")),
      QOPIMP(QStringLiteral("select opimp.*, prodes, proref from opimp join pro on procod = opimpprocod where "
                            "opimpopiopcod = :0 and opimpopiprocod = :1 order by prodes")),
      QOPIICP(QStringLiteral("select opiicp.*, icpdes from opiicp join icp on icpcod = opiicpicpcod where "
                             "opiicpopiopcod = :0 and opiicpopiprocod = :1 order by opiicpicpcod")),
      // The lots of the order that received the item under the cursor.
      QOPILote(QStringLiteral("select lotecod, lotedes, lotepartida, opiloteuvemult, opiloteqtde, opiloteprocod from "
                              "opilote join lote on lotecod = opilotelotecod where opiloteopcod = :0 and "
                              "opiloteprocod = :1 order by lotecod")),
      DsOP(&QOP, false), DsOPI(&QOPI, false), DsOPIMP(&QOPIMP, false), DsOPIICP(&QOPIICP, false),
      DsOPILote(&QOPILote, false)
{
    DefinirAjudaF1(this, 38);
    for (auto [q, nome] : {std::pair{&QOP, "QOP"}, {&QOPI, "QOPI"}, {&QOPIMP, "QOPIMP"}, {&QOPIICP, "QOPIICP"},
                           {&QOPILote, "QOPILote"}})
        q->Name = QString::fromLatin1(nome);
    QOPIICP.DeclararDinheiro({"opiicpicpv"});
    QOP.AfterScroll = [this](TDataSet&) { QOPAfterScroll(); };
    QOPI.AfterScroll = [this](TDataSet&) { QOPIAfterScroll(); };
    // Fills the pointers bound with Em, such as clbStatus and MemoObs, so the code below that uses
    // them must stay after it. The names op to opilote must equal those given to the grids in the
    // declaration.
    Componentes.Construir(AreaCliente(), DeclaracaoFormConsultaOP(),
                          {{"op", &DsOP}, {"opi", &DsOPI}, {"opimp", &DsOPIMP}, {"opiicp", &DsOPIICP},
                           {"opilote", &DsOPILote}});
    setWindowTitle(QStringLiteral("Consulta Ordem de Produção"));
    StatusBar1->DefinirLarguraPainel(2, 200);

    for (const char* e : {"EditOPCod", "EditFunCod", "EditMPCod", "EditOPICod"})
        TCompCtrl::Create(Componentes.Controle<QLineEdit>(QLatin1String(e)))->FiltrarNumerico();
    for (const char* s : {"AA - Aberta", "EX - Excluída", "PD - Produzida"}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(s), clbStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    Componentes.Controle<QCheckBox>(QStringLiteral("CheckCrescente"))->setChecked(true);
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);

    auto* grade = new TGridCustomizado(Componentes.Controle<TDBGrid>(QStringLiteral("DBGridOP")));
    grade->TituloBusca = QStringLiteral("Busca de NF");
    grade->MensagemNaoEncontrado = QStringLiteral("NF não encontrada.");
}

TFormConsultaOP::~TFormConsultaOP() = default;

void TFormConsultaOP::FormShow()
{
    TFormBase::FormShow();
    // Both ends of the period become this same day on showing, so a form shown again loses the
    // dates typed before, while this method leaves the other filters alone.
    const QDate hoje = ObterDataHoraServidor().date();
    Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->setDate(hoje);
    Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->setDate(hoje);
    PageControl2->setCurrentIndex(0);
}

void TFormConsultaOP::FormClose(TCloseAction& Action)
{
    for (TQuery* q : {&QOPILote, &QOPIICP, &QOPIMP, &QOPI, &QOP})
        q->Close();
    TFormBase::FormClose(Action);
}

void TFormConsultaOP::tbSairClick()
{
    close();
}

QString TFormConsultaOP::texto(const char* controle) const
{
    return TextoControle(Componentes.Controle<QWidget>(QLatin1String(controle))).trimmed();
}

bool TFormConsultaOP::marcado(const char* controle) const
{
    return Componentes.Controle<QCheckBox>(QLatin1String(controle))->isChecked();
}

QStringList TFormConsultaOP::MontarFiltroStatus() const
{
    QStringList codigos;
    // The cut is at the hyphen with its blanks: "PD - Produzida" gives "PD". With nothing checked
    // the list is empty.
    for (int i = 0; i < clbStatus->count(); ++i)
        if (clbStatus->item(i)->checkState() == Qt::Checked)
            codigos << clbStatus->item(i)->text().section(QStringLiteral(" - "), 0, 0).trimmed();
    return codigos;
}

TFiltroConsultaOP TFormConsultaOP::Filtro() const
{
    TFiltroConsultaOP f;
    f.Empresa = Sessao().Empresa;
    f.Status = MontarFiltroStatus();
    f.Ordem = texto("EditOPCod");
    f.Item = texto("EditOPICod");
    f.MateriaPrima = texto("EditMPCod");
    f.Funcionario = texto("EditFunCod");
    f.QualquerData = marcado("CheckQData");
    f.De = Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->date();
    f.Ate = Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->date();
    // The position is the value, 0 for "Dt. Lanc." and 1 for "Código OP", so reordering the
    // combo's entries changes what is sent.
    f.Classificacao = Componentes.Controle<QComboBox>(QStringLiteral("cbOrdem"))->currentIndex();
    f.Crescente = marcado("CheckCrescente");
    return f;
}

void TFormConsultaOP::ToolButton3Click()
{
    TTrechoSQL sql;
    try {
        // Built before anything is closed, so a filter refused with an exception leaves the
        // previous result on the screen.
        sql = SQLConsultaOP(Filtro());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    for (TQuery* q : {&QOPILote, &QOPIICP, &QOPIMP, &QOPI, &QOP})
        q->Close();
    QOP.SetSQL(sql.Texto);
    QOP.SetParams(sql.Valores);
    AbrirDataSet(QOP);
    QOP.First();
    // Called directly so that the details also match a result without rows, where there is no
    // order to move to.
    QOPAfterScroll();
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("Numero de OPs: ") + QString::number(QOP.RecordCount()));
    PageControl1->setCurrentIndex(1);
}

void TFormConsultaOP::QOPAfterScroll()
{
    const bool ordem = QOP.Active() && !QOP.IsEmpty();
    // Code 0 stands for "no order": QOPI is still reopened with it, which drops the items of the
    // order shown before.
    const QVariant codigo = ordem ? QOP[u"opcod"].Value() : QVariant(0);
    QOPI.Close();
    QOPI.Open(QVariantList{codigo});
    MemoObs->setPlainText(
        ordem ? AbrirConsultaValor(QStringLiteral("select opobs from op where opcod = :0"), codigo).toString()
              : QString());
    // Has to follow the reopening of QOPI, because it takes its key from the current item.
    QOPIAfterScroll();
}

void TFormConsultaOP::QOPIAfterScroll()
{
    const bool item = QOPI.Active() && !QOPI.IsEmpty();
    // On order 12 with product 5 the key is {12, 5}; without an item it is {0, 0}, so the three
    // queries still reopen and drop the previous item's rows.
    const QVariantList chave = item ? QVariantList{QOPI[u"opiopcod"].Value(), QOPI[u"opiprocod"].Value()}
                                    : QVariantList{0, 0};
    for (TQuery* q : {&QOPIMP, &QOPIICP, &QOPILote}) {
        q->Close();
        q->Open(chave);
    }
}

} // namespace tavoren
