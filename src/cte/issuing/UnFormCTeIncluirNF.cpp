#include "UnFormCTeIncluirNF.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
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

TFormCTeIncluirNF::TFormCTeIncluirNF(const QString& StatusOperacao, const QStringList& NotasCTe, int Cliente,
                                     QWidget* parent)
    : TFormBase(parent), DsNF(&QueryNF, false), m_status(StatusOperacao.trimmed()), m_notas(NotasCTe),
      m_cliente(Cliente)
{
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNF.SetFieldDefs({TFieldDef("check").InternalCalc(TFieldType::ftString, 1)});
    QueryNF.AfterOpen = [](TDataSet& d) {
        d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"nfdtemi"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    QueryNF.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormCTeIncluirNF(), {{"nf", &DsNF}});
    setWindowTitle(QStringLiteral("Incluir Notas no Conhecimento de Frete"));
    for (QLineEdit* e : {EditNumIni, EditNumFim, EditCar})
        e->setValidator(new QIntValidator(0, 999999999, e));
    const QDate hoje = QDate::currentDate();
    DTPIni->setDate(hoje);
    DTPFim->setDate(hoje);
    DBGridNFIncluir->SetReadOnly(true);
    m_grade = new TGridCustomizado(DBGridNFIncluir);
    m_grade->DefinirColunaMarcacao(DBGridNFIncluir->Columns(0));
    // The invoices already on the CT-e in green.
    DBGridNFIncluir->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& r, int linha, int,
                                               TColumn& coluna, bool selecionada) {
        const bool ja = QueryNF.RecordValue(linha, QueryNF[u"jaselecionada"].Index()).toString() == QLatin1String("S");
        g.DefaultDrawColumnCell(canvas, r, linha, coluna, selecionada, ja ? QColor(0, 128, 0) : QColor());
    };
    // Opening shows the client and searches at once.
    TQuery cliente(QStringLiteral("Select parcod,pardes,parfan From par where parcod = :0"));
    cliente.Open(m_cliente);
    EditCliCod->setText(cliente[u"parcod"].AsString());
    EditCliDes->setText(cliente[u"pardes"].AsString());
    EditCliFan->setText(cliente[u"parfan"].AsString());
    bbSelecionarClick();
}

void TFormCTeIncluirNF::bbSelecionarClick()
{
    QVariantList valores;
    const auto marcador = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    };
    QStringList ja;
    for (const QString& n : m_notas.isEmpty() ? QStringList{QStringLiteral("0")} : m_notas)
        ja << marcador(n.toInt());
    QString sql = QStringLiteral("select nfcod, nfnum, nfserie, nfdtemi, nfparcod, pardes, nfempparcod, nfvl, "
                                 "nfe_infprot_nprot, nfechave, case when nfcod in (")
                  + ja.join(u',')
                  + QStringLiteral(") then 'S' else 'N' end as jaselecionada from nf join opnf on opnfcod = "
                                   "nfopnfcod join par on parcod = nfparcod and nfparcod = ")
                  + marcador(m_cliente) + QStringLiteral(" left join nfe on nfenfcod = nfcod where ");
    sql += m_status == u"G" ? QStringLiteral("opnfsta in ('G')") : QStringLiteral("opnfsta in ('GC','C')");
    sql += QStringLiteral(" and nfempparcod = ") + marcador(Sessao().Empresa)
           + QStringLiteral(" and opnfnat = 'S' and nftipoemissao = 'P'");
    if (m_status != u"G")
        sql += QStringLiteral(" and coalesce(trim(nfe_infprot_nprot), '') <> '' and coalesce(trim(nfe_infinut_nprot), "
                              "'') = '' and coalesce(trim(nfe_infdeneg_nprot), '') = ''");
    sql += QStringLiteral(" and coalesce(nfsta, '') <> 'EX'");
    if (!CheckBoxQualquerData->isChecked()) {
        const int escolha = qBound(0, Componentes.Controle<QWidget>(QStringLiteral("RadioGroupData"))
                                          ->property("ItemIndex")
                                          .toInt(),
                                   2);
        sql += QStringLiteral(" and cast(%1 as date) between ").arg(QLatin1String(ColunasData[escolha]))
               + marcador(DTPIni->date()) + QStringLiteral(" and ") + marcador(DTPFim->date());
    }
    if (Numero(EditNumIni) > 0)
        sql += QStringLiteral(" and nfnum >= ") + marcador(Numero(EditNumIni));
    if (Numero(EditNumFim) > 0)
        sql += QStringLiteral(" and nfnum <= ") + marcador(Numero(EditNumFim));
    if (!EditCar->text().trimmed().isEmpty())
        sql += QStringLiteral(" and nfcarcod = ") + marcador(Numero(EditCar));
    sql += QStringLiteral(" order by nfnum");
    QueryNF.Close();
    QueryNF.SetSQL(sql);
    QueryNF.Open(valores);
}

void TFormCTeIncluirNF::bbCarClick()
{
    MostrarPesquisaControles({EditCar}, {},
                             TConsultaBusca(QStringLiteral(
                                 "select carcod as Código, carempparcod as Empresa, carnum as Número, pardes as "
                                 "Motorista from car left join par on parcod = carparcod where exists (select 1 from nf "
                                 "where nfcarcod = carcod) and cast(carcod as varchar(10)) like :0 order by carcod desc")),
                             false, true, true);
}

void TFormCTeIncluirNF::bbIncluirItemClick()
{
    m_incluir = true;
    SetModalResult(mrOk);
    close();
}

void TFormCTeIncluirNF::bbCancelarClick()
{
    m_incluir = false;
    SetModalResult(mrCancel);
    close();
}

void TFormCTeIncluirNF::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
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
