/*
 * Lists the company's products with a mark for those tied to one representative, and saves the
 * marks that were touched. tbSelecionarClick builds the query from the filters and remembers the
 * representative in m_rca; tbAlterarClick then unlocks the grid. Each posted row is flagged in
 * "modificado", and tbGravarClick hands just the flagged rows to GravarProdutosRCA. modo()
 * switches between consulting and altering, and locks the filters meanwhile so that the screen
 * keeps matching the list and m_rca.
 */
#include "UnFormRCAPro.h"

#include "UnRestricoesVenda.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {
// Each row is code edit, description edit and button, in the order the constructor reads them; the
// names must match the screen's declaration.
const char* const kNiveis[4][3] = {{"EditDepCod", "EditDepDes", "bbDep"},
                                   {"EditSecpCod", "EditSecpDes", "bbSecp"},
                                   {"EditCatCod", "EditCatDes", "bbCat"},
                                   {"EditScatCod", "EditScatDes", "bbScat"}};
} // namespace

TFormRCAPro::TFormRCAPro(QWidget* parent) : TFormBase(parent), DsRcaPro(&QRcaPro, true)
{
    // "Ajuda" opens the screen's help, which has no context of its own.
    DefinirAjudaBotao(this, 0);
    QRcaPro.Name = QStringLiteral("QRcaPro");
    // Toggled marks stay in memory until tbGravarClick writes them through GravarProdutosRCA.
    QRcaPro.SetCachedUpdates(true);
    QRcaPro.SetFieldDefs({TFieldDef("estprocod").ReadOnly(), TFieldDef("chk").DataType(TFieldType::ftString).Size(1),
                          TFieldDef("prodes").Size(120).ReadOnly(), TFieldDef("proref").ReadOnly(),
                          TFieldDef("uvecod").ReadOnly(), TFieldDef("uvedes").Size(60).ReadOnly(),
                          TFieldDef("modificado").DataType(TFieldType::ftString).Size(1)});
    // Em() fills DBGrid1 and the other control pointers during this call, so nothing above it may
    // use them.
    Componentes.Construir(AreaCliente(), DeclaracaoFormRCAPro(), {{"rcapro", &DsRcaPro}});
    TCriadorLookUpDepartamentalizacao::TNivel niveis[4];
    for (int i = 0; i < 4; ++i)
        niveis[i] = {Componentes.Controle<QLineEdit>(QString::fromLatin1(kNiveis[i][0])),
                     Componentes.Controle<QLineEdit>(QString::fromLatin1(kNiveis[i][1])),
                     Componentes.Controle<QAbstractButton>(QString::fromLatin1(kNiveis[i][2]))};
    m_hierarquia = new TCriadorLookUpDepartamentalizacao(niveis[0], niveis[1], niveis[2], niveis[3]);
    // Rows come from the query alone: inserting and deleting are aborted, leaving the mark as the
    // one thing to change.
    QRcaPro.BeforeInsert = [](TDataSet&) { Abort(); };
    QRcaPro.BeforeDelete = [](TDataSet&) { Abort(); };
    // The flag records that a row was posted, not that it differs: a mark set and then cleared
    // again still counts as "S" and is written.
    QRcaPro.BeforePost = [](TDataSet& d) { d[u"modificado"].SetValue(QStringLiteral("S")); };
    Marcacao = new TGridCustomizado(DBGrid1);
    // Column 0 must remain "chk", the first column of the declared grid.
    Marcacao->DefinirColunaMarcacao(DBGrid1->Columns(0));
    DBGrid1->SetReadOnly(true);
    modo(false);
}

TFormRCAPro::~TFormRCAPro() = default;

void TFormRCAPro::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// A missing control and a blank edit both give an empty string, which the caller takes as "no
// filter".
QString TFormRCAPro::codigo(const char* Nome) const
{
    const auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(Nome));
    return e ? e->text().trimmed() : QString();
}

void TFormRCAPro::modo(bool Alterando)
{
    m_alterando = Alterando;
    tbSelecionar->setEnabled(!Alterando);
    tbSair->setEnabled(!Alterando);
    // Depends on the open query, so modo() has to be called after Open(), not before.
    tbAlterar->setEnabled(!Alterando && QRcaPro.Active() && !QRcaPro.IsEmpty());
    tbGravar->setEnabled(Alterando);
    EditRCA->setReadOnly(Alterando);
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->parentWidget() && b->parentWidget()->objectName() == u"GroupBoxFiltros")
            b->setEnabled(!Alterando);
    for (const char* e : {"EditForn", "EditDepCod", "EditSecpCod", "EditCatCod", "EditScatCod", "EditMarca", "EditFam"})
        if (auto* w = Componentes.Controle<QLineEdit>(QString::fromLatin1(e)))
            w->setEnabled(!Alterando);
    DBGrid1->SetReadOnly(!Alterando);
    StatusBar1->DefinirTextoPainel(1, Alterando ? QStringLiteral("Alterando") : QStringLiteral("Consultando"));
}

bool TFormRCAPro::tbSelecionarClick()
{
    // toInt() gives 0 for blank or non-numeric text, so one test covers those and negatives.
    if (EditRCA->text().trimmed().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Rca."), tmAdvertencia);
        EditRCA->setFocus();
        return false;
    }
    m_rca = EditRCA->text().trimmed().toInt();
    // Each filter typed enters bound, in the order it is written.
    QVariantList v{ObterCodigoEmpresa()};
    QString sql = QStringLiteral("select distinct estprocod \n,cast(case when (not rcaproprocod is null) then 'X' else '' "
                                 "end  as varchar(1)) as chk \n,prodes,proref,uvecod,uvedes,cast('N' as varchar(1)) as "
                                 "modificado \nfrom pro\njoin est on estprocod = procod\nand estempparcod = :0");
    const auto filtro = [&](const char* edit, const char* coluna) {
        const QString c = codigo(edit);
        if (c.isEmpty())
            return;
        // The number is taken before the value is appended, so placeholder and position agree.
        // With family 12 and brand 7, the company is :0, the family :1, the brand :2, and m_rca
        // becomes :3.
        sql += QStringLiteral(" and %1 = cast(:%2 as integer)").arg(QLatin1String(coluna)).arg(v.size());
        v << c.toInt();
    };
    filtro("EditFam", "profamcod");
    filtro("EditScatCod", "proscatcod");
    filtro("EditCatCod", "procatcod");
    filtro("EditSecpCod", "prosecpcod");
    filtro("EditDepCod", "prodeppcod");
    filtro("EditMarca", "promarcascod");
    sql += QStringLiteral("\njoin uve on uveprocod = procod\nand uvetipo='P'\njoin fpe on fpeprocod    = procod\nand "
                          "fpeempparcod = estempparcod\nand fpetipo='P'");
    // Has to follow the join to fpe, whose column it filters.
    filtro("EditForn", "fpeforparcod");
    // The representative is tested inside the left join, so products without a rcapro row stay in
    // the list with an empty mark; in the "where" they would vanish. Rows with a null estforalinha
    // don't pass the "<>" test.
    sql += QStringLiteral("\nleft join rcapro on rcaproprocod = procod \nand rcaprorcaparcod = :%1\nwhere estforalinha "
                          "<> 'S' \norder by prodes")
               .arg(v.size());
    v << m_rca;
    // Pending marks of the previous list are dropped before the new one opens.
    QRcaPro.Close();
    QRcaPro.CancelUpdates();
    QRcaPro.SetSQL(sql);
    QRcaPro.Open(v);
    modo(false);
    DBGrid1->setFocus();
    return true;
}

void TFormRCAPro::tbAlterarClick()
{
    if (!QRcaPro.Active() || QRcaPro.IsEmpty())
        return;
    modo(true);
}

bool TFormRCAPro::tbGravarClick()
{
    if (!m_alterando)
        return true;
    // Posts a toggle still being edited, so that BeforePost flags the row; otherwise the loop
    // below would pass over it.
    if (QRcaPro.IsEditing())
        QRcaPro.Post();
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aplicar as alterações?"), tmConfirmacao) != 6)
        return false;
    QList<TProdutoRCA> alterados;
    QRcaPro.VisitarRegistros([&](bool) {
        if (QRcaPro[u"modificado"].AsString() == u"S")
            alterados << TProdutoRCA{QRcaPro[u"estprocod"].AsInteger(), QRcaPro[u"prodes"].AsString(),
                                     QRcaPro[u"chk"].AsString() == u"X"};
    });
    // On failure the form stays in altering mode with its marks, ready for another try. The
    // TAguarde goes out of scope before the message appears.
    try {
        TAguarde aguarde(2);
        GravarProdutosRCA(dbkuo(), m_rca, Sessao().Usuario, alterados);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // The marks of "modificado" stay: saving again rewrites the same rows.
    QRcaPro.CommitUpdates();
    modo(false);
    return true;
}

} // namespace tavoren
