/*
 * Lists representatives by filter and changes several of them at once. tbSelecionarClick opens
 * QueryRCA with every row unmarked, the user marks rows in the grid's first column, and
 * bbAplicarClick walks the marked rows, calling AplicarAlteracoesRCA for each. The marks live in
 * the chk field of the query, which ties the selection, the count and the filter together. A new
 * selection therefore discards them.
 */
#include "UnFormAdmRCA.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormAdmRCA();

TFormAdmRCA::TFormAdmRCA(QWidget* parent)
    : TFormBase(parent),
      QueryRCA(QString()),
      DSRCA(&QueryRCA, false)
{
    // F1 opens the general help; "Ajuda" does nothing.
    DefinirAjudaF1(this, 0);
    QueryRCA.Name = QStringLiteral("QueryRCA");
    QueryRCA.DeclararDinheiro({"rcadclimite"});
    // chk is a constant in the select list with no table column behind it, so a mark can only be
    // held in the data set.
    QueryRCA.SetCachedUpdates(true);
    Componentes.Construir(AreaCliente(), DeclaracaoFormAdmRCA(), {{"rca", &DSRCA}});
    auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridRCA"));
    grade->SetReadOnly(true);
    m_grade = new TGridCustomizado(grade);
    // Marking is tied to column 0 of the grid, so the declaration must keep the mark column first.
    m_grade->DefinirColunaMarcacao(grade->Columns(0));
    ProgressBar1->hide();
    const QDateTime agora = ObterDataHoraServidor();
    for (const char* d : {"DateFIni", "DateFFim"})
        Componentes.Controle<QDateEdit>(QLatin1String(d))->setDate(agora.date());
    dtADebCred->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtADebCred->setDateTime(agora);
    // Keeps the exact value given to dtADebCred. AplicarAlteracoesRCA compares the two to tell a
    // date the user chose from the initial one, so both must be set together.
    m_dataDefinicao = agora;
    PageControl1->setCurrentIndex(0);
}

QString TFormAdmRCA::texto(const char* edit) const
{
    return Componentes.Controle<QLineEdit>(QLatin1String(edit))->text().trimmed();
}

int TFormAdmRCA::opcao(const char* grupo) const
{
    return Componentes.Controle<QGroupBox>(QLatin1String(grupo))->property("ItemIndex").toInt();
}

void TFormAdmRCA::tbSelecionarClick()
{
    QVariantList p;
    // Stores the value and returns its placeholder in one step, so each number stays tied to its
    // own value. With only a municipality and a state typed, they become :0 and :1. The trailing
    // space separates the next clause.
    const auto par = [&p](const QVariant& v) {
        p << v;
        return QStringLiteral(":%1 ").arg(p.size() - 1);
    };
    QString s = QStringLiteral(
        "select distinct cast(' ' as varchar(1)) as chk, parcod, parcnpjcpf, pardes, parfan, parsit, rcacrcod, rcaav,"
        " rcadclimite, rcausadebcred, rca_d_debcred, rcasupparcod, rca_fv_empparcod, rca_usa_roterizacao,"
        " rca_usa_bonif_troca_dc "
        "from par join rca on rcaparcod = parcod left join mun on parmuncod = muncod where 1=1 ");
    const struct {
        const char *edit, *condicao;
    } filtros[] = {{"EditFSUPCod", "and rcasupparcod="}, {"EditFRCACod", "and parcod="},
                   {"EditFMunCod", "and parmuncod="},     {"EditFEmp", "and rca_fv_empparcod="}};
    // An empty edit adds no condition, but a typed 0 does filter, by code 0.
    for (const auto& f : filtros)
        if (const QString t = texto(f.edit); !t.isEmpty())
            s += QLatin1String(f.condicao) + par(t.toInt());
    if (const QString uf = texto("EditFUF").toUpper(); !uf.isEmpty())
        s += QStringLiteral("and munufsigla=") + par(uf);
    const struct {
        const char *grupo, *coluna;
    } opcoes[] = {{"RGFDebCred", "rcausadebcred"},
                  {"RGFForcaVendas", "rcaav"},
                  {"RGFRoteirizacao", "rca_usa_roterizacao"},
                  {"RGFBonifTroca", "rca_usa_bonif_troca_dc"}};
    // Position 1 asks for 'S' and 2 for 'N'; any other position leaves the column unfiltered. The
    // groups on the change page count from 0 instead.
    for (const auto& o : opcoes)
        if (const int i = opcao(o.grupo); i == 1 || i == 2)
            s += QStringLiteral("and ") + QLatin1String(o.coluna) + (i == 1 ? QStringLiteral("='S' ") : QStringLiteral("='N' "));
    // Both end dates are included. Rows with a null rca_d_debcred match no period, so they appear
    // only while the box is checked.
    if (!Componentes.Controle<QCheckBox>(QStringLiteral("CBQualquerData"))->isChecked()) {
        s += QStringLiteral("and rca_d_debcred between ")
             + par(Componentes.Controle<QDateEdit>(QStringLiteral("DateFIni"))->date()) + QStringLiteral("and ")
             + par(Componentes.Controle<QDateEdit>(QStringLiteral("DateFFim"))->date());
    }
    s += QStringLiteral("order by pardes ");
    // The limit follows the ordering, so 50 returns the first 50 names. Empty, zero or negative
    // input returns every match.
    if (const int limite = texto("EditNumRegistros").toInt(); limite > 0)
        s += QStringLiteral("limit ") + par(limite);
    QueryRCA.SetSQL(s);
    QueryRCA.Open(p);
    PageControl1->setCurrentIndex(1);
}

// Visits the rows and adds 1 for each chk equal to "X"; freshly selected rows hold a space and add
// nothing.
int TFormAdmRCA::ContarMarcados()
{
    int n = 0;
    QueryRCA.VisitarRegistros([&](bool) { n += QueryRCA[u"chk"].AsString() == u"X"; });
    return n;
}

void TFormAdmRCA::bbAplicarClick()
{
    const auto semMarcados = [this] {
        PageControl1->setCurrentIndex(1);
        MostrarMensagem(QStringLiteral("Selecione os RCAs para alteração."), tmAdvertencia);
    };
    if (!QueryRCA.Active() || ContarMarcados() == 0)
        return semMarcados();
    if (MostrarMensagem(QStringLiteral("Deseja realmente aplicar as alterações?"), tmConfirmacao) != mrYes)
        return;
    // Counted before the filter is set; it sizes the progress bar and is the number reported at
    // the end.
    const int total = ContarMarcados();
    QueryRCA.SetFilter(QStringLiteral("chk= 'X'"));
    QueryRCA.SetFiltered(true);
    ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // Runs on every way out, including the return after an error, so the grid shows the whole list
    // again and the bar disappears.
    const auto fim = qScopeGuard([this] {
        ProgressBar1->hide();
        QueryRCA.SetFiltered(false);
        QueryRCA.First();
    });
    // An exception ends the loop: with five rows marked and the third failing, the fourth and
    // fifth are not attempted and no total is shown.
    try {
        for (QueryRCA.First(); !QueryRCA.Eof(); QueryRCA.Next()) {
            ProgressBar1->setValue(ProgressBar1->value() + 1);
            AplicarAlteracoesRCA();
        }
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Número de RCAs alterados: ") + QString::number(total), tmInformacao);
}

// Writes the filled-in fields to the current row's representative. Executar is called once per
// representative, not once for the whole batch.
void TFormAdmRCA::AplicarAlteracoesRCA()
{
    const int rca = QueryRCA[u"parcod"].AsInteger();
    TControleTransacao::Executar(this, [&] {
        AtualizarCampoRCA(QStringLiteral("rcasupparcod"), "EditASupCod");
        AtualizarCampoRCA(QStringLiteral("rca_fv_empparcod"), "EditAEmpCod");
        const struct {
            const char *grupo, *coluna;
        } opcoes[] = {{"RGAForcaVendas", "rcaav"},
                      {"RGARoteirizacao", "rca_usa_roterizacao"},
                      {"RGABonifTroca", "rca_usa_bonif_troca_dc"},
                      {"RGADebCred", "rcausadebcred"}};
        // Here 0 writes 'S' and 1 writes 'N'; any other position leaves the column as it is.
        for (const auto& o : opcoes)
            if (const int i = opcao(o.grupo); i == 0 || i == 1)
                ExecutarComando(QStringLiteral("update rca set ") + QLatin1String(o.coluna)
                                    + QStringLiteral(" = :0 where rcaparcod = :1"),
                                QVariantList{i == 0 ? QStringLiteral("S") : QStringLiteral("N"), rca});
        // The definition date only when the user set one.
        if (dtADebCred->dateTime() != m_dataDefinicao)
            ExecutarComando(QStringLiteral("update rca set rca_d_debcred = :0 where rcaparcod = :1"),
                            QVariantList{dtADebCred->date(), rca});
        AtualizarCampoRCA(QStringLiteral("rcadclimite"), "EditALimite");
    });
}

void TFormAdmRCA::AtualizarCampoRCA(const QString& Coluna, const char* Edit)
{
    // Zero or less means "leave unchanged", so this method never writes a zero.
    const double valor = ConverterTextoNumero(texto(Edit));
    if (valor <= 0)
        return;
    // The column is one of the screen's own; the value is bound.
    ExecutarComando(QStringLiteral("update rca set ") + Coluna + QStringLiteral(" = :0 where rcaparcod= :1"),
                    QVariantList{Coluna == QLatin1String("rcadclimite") ? QVariant(valor) : QVariant(int(valor)),
                                 QueryRCA[u"parcod"].AsInteger()});
}

} // namespace tavoren
