#include "UnFormPVServIncluirNF.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QIntValidator>
#include <QLineEdit>

namespace tavoren {

namespace {

// The date each choice of "Data" filters by.
const char* const ColunasData[] = {"nfdtemi", "nfcadhorario", "nfdtsai"};

int Numero(const QLineEdit* e)
{
    return e ? e->text().trimmed().toInt() : 0;
}

} // namespace

TFormPVServIncluirNF::TFormPVServIncluirNF(int Cliente, int Servico, const QStringList& NotasListadas, QWidget* parent)
    : TFormBase(parent), DsNF(&QueryNF, false), m_cliente(Cliente), m_servico(Servico), m_notas(NotasListadas)
{
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNF.SetFieldDefs({TFieldDef("check").InternalCalc(TFieldType::ftString, 1)});
    QueryNF.AfterOpen = [](TDataSet& d) {
        d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"nfdtemi"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    QueryNF.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVServIncluirNF(), {{"nf", &DsNF}});
    setWindowTitle(QStringLiteral("Incluir Notas"));
    for (QLineEdit* e : {EditNumIni, EditNumFim, EditCar})
        e->setValidator(new QIntValidator(0, 999999999, e));
    const QDate hoje = QDate::currentDate();
    DTPIni->setDate(hoje);
    DTPFim->setDate(hoje);
    DBGridNFIncluir->SetReadOnly(true);
    m_grade = new TGridCustomizado(DBGridNFIncluir);
    m_grade->DefinirColunaMarcacao(DBGridNFIncluir->Columns(0));
    // The invoices already listed on the order's screen (saved or not) in green.
    DBGridNFIncluir->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int,
                                               TColumn& coluna, bool selecionada) {
        const bool ja = QueryNF.RecordValue(linha, QueryNF[u"jaselecionada"].Index()).toString() == QLatin1String("S");
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, ja ? QColor(0, 128, 0) : QColor());
    };
    TQuery cliente(QStringLiteral("Select parcod,pardes,parfan From par where parcod = :0"));
    cliente.Open(m_cliente);
    EditCliCod->setText(cliente[u"parcod"].AsString());
    EditCliDes->setText(cliente[u"pardes"].AsString());
    EditCliFan->setText(cliente[u"parfan"].AsString());
    bbSelecionarClick();
}

void TFormPVServIncluirNF::bbSelecionarClick()
{
    QVariantList valores;
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    QStringList ja;
    for (const QString& n : m_notas.isEmpty() ? QStringList{QStringLiteral("0")} : m_notas)
        ja << marcador(n.toInt());
    // One value at a time: the markers must appear in the order of their values. Held by no order, or by this one
    // (its own saved invoices, listed on its screen).
    QString sql = QStringLiteral("select nfcod, nfnum, nfserie, nfdtemi, nfparcod, pardes, nfempparcod, nfvl, "
                                 "nfe_infprot_nprot, nfechave, case when nfcod in (");
    sql += ja.join(u',');
    sql += QStringLiteral(") then 'S' else 'N' end as jaselecionada from nf join opnf on opnfcod = nfopnfcod join par "
                          "on parcod = nfparcod and nfparcod = ");
    sql += marcador(m_cliente);
    sql += QStringLiteral(" and (nfservcod is null or nfservcod = ");
    sql += marcador(m_servico > 0 ? m_servico : -1);
    sql += QStringLiteral(") left join nfe on nfenfcod = nfcod where opnfsta in ('GC','C') and nfempparcod = ");
    sql += marcador(Sessao().Empresa);
    sql += QStringLiteral(" and opnfnat = 'S' and nftipoemissao = 'P' and coalesce(trim(nfe_infprot_nprot), '') <> '' "
                          "and coalesce(trim(nfe_infinut_nprot), '') = '' and coalesce(trim(nfe_infdeneg_nprot), '') = "
                          "'' and coalesce(nfsta, '') <> 'EX'");
    if (!CheckBoxQualquerData->isChecked()) {
        const int escolha =
            qBound(0, Componentes.Controle<QComboBox>(QStringLiteral("ComboData"))->currentIndex(), 2);
        sql += QStringLiteral(" and cast(%1 as date) between ").arg(QLatin1String(ColunasData[escolha]));
        sql += marcador(DTPIni->date());
        sql += QStringLiteral(" and ");
        sql += marcador(DTPFim->date());
    }
    if (Numero(EditNumIni) > 0)
        sql += QStringLiteral(" and nfnum >= ") + marcador(Numero(EditNumIni));
    if (Numero(EditNumFim) > 0)
        sql += QStringLiteral(" and nfnum <= ") + marcador(Numero(EditNumFim));
    if (!EditCar->text().trimmed().isEmpty())
        sql += QStringLiteral(" and nfcarcod = ") + marcador(Numero(EditCar));
    QueryNF.Close();
    QueryNF.SetSQL(sql);
    QueryNF.Open(valores);
    DBGridNFIncluir->setFocus();
}

void TFormPVServIncluirNF::bbCarClick()
{
    MostrarPesquisaControles({EditCar}, {},
                             TConsultaBusca(QStringLiteral(
                                 "select nfcarcod as Carregamento, pardes as Motorista from nf join car on carcod = "
                                 "nfcarcod left join par on parcod = carparcod where cast(nfcarcod as varchar(10)) "
                                 "like :0 group by nfcarcod, pardes order by nfcarcod desc")),
                             false, true, true);
}

void TFormPVServIncluirNF::bbIncluirItemClick()
{
    m_incluir = true;
    SetModalResult(mrOk);
    close();
}

void TFormPVServIncluirNF::bbCancelarClick()
{
    m_incluir = false;
    SetModalResult(mrCancel);
    close();
}

void TFormPVServIncluirNF::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            bbCancelarClick();
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
