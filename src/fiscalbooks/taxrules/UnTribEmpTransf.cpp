/*
 * Lists origin companies and, for the one at the cursor, the other companies with up to three
 * transfer operations, and writes an edited pair as soon as its row is posted. Moving in QEmp runs
 * QEmpAfterScroll, which reopens QTribTransf for that origin; its after-open locks the columns and
 * links the operation lookups. Posting a lower row runs QTribTransfBeforePost, which checks the
 * codes and deletes or replaces the pair in tribtransf. ColunasOperacao is shared by the grid
 * rules, the lookups and the save, so all three go through the operations in the same order.
 */
#include "UnTribEmpTransf.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>

namespace tavoren {

namespace {

// The inner join leaves out a party that has no row in emp, so only companies can be origins.
const char* const kEmpresas =
    "select parcod, parfan, pardes from par join emp on empparcod = parcod where parsit = 'A' order by parcod";

// Every other company of the group as a destination of the origin :0, with its pair's operations; the head
// offices first, then the branches, then the others.
const char* const kDestinos =
    "select par_orig.parcod as orig_parcod, par_orig.parfan as orig_parfan, d.dest_parcod, d.dest_parfan, "
    "cast(case when d.dest_matriz = par_orig.parcod then 'FILIAL' when d.dest_parcod = emp_orig.empmatrizempparcod "
    "then 'MATRIZ' when d.dest_matriz = emp_orig.empmatrizempparcod then 'FILIAL' else '' end as varchar(10)) as tipo, "
    "t.tribtransfprincopnfcod as princ_opnfcod, opnf1.opnfdes as princ_opnfdes, "
    "t.tribtransfalternopnfcod as alt_opnfcod, opnf2.opnfdes as alt_opnfdes, "
    "t.tribtransfalter2nopnfcod as alt2_opnfcod, opnf3.opnfdes as alt2_opnfdes, "
    "cast(case when t.tribtransforigempparcod is null then 'N' else 'S' end as varchar(1)) as presente, "
    "cast('N' as varchar(1)) as alterado "
    "from emp emp_orig join par par_orig on par_orig.parcod = emp_orig.empparcod "
    "join (select par_dest.parcod as dest_parcod, par_dest.parfan as dest_parfan, empmatrizempparcod as dest_matriz "
    "from emp join par par_dest on par_dest.parcod = empparcod) d on par_orig.parcod <> d.dest_parcod "
    "left join tribtransf t on t.tribtransforigempparcod = par_orig.parcod and t.tribtransfdestempparcod = d.dest_parcod "
    "left join opnf opnf1 on opnf1.opnfcod = t.tribtransfprincopnfcod "
    "left join opnf opnf2 on opnf2.opnfcod = t.tribtransfalternopnfcod "
    "left join opnf opnf3 on opnf3.opnfcod = t.tribtransfalter2nopnfcod "
    "where par_orig.parcod = :0 order by par_orig.parcod, tipo desc, d.dest_parcod";

// The order of the pairs matters: the first is the column TGradeRegras takes as its main value,
// and the save stores them by position as main, first and second alternative. Swapping two pairs
// here would store codes in the wrong columns of tribtransf.
const QList<QPair<QString, QString>>& ColunasOperacao()
{
    static const QList<QPair<QString, QString>> c{
        {QStringLiteral("princ_opnfcod"), QStringLiteral("princ_opnfdes")},
        {QStringLiteral("alt_opnfcod"), QStringLiteral("alt_opnfdes")},
        {QStringLiteral("alt2_opnfcod"), QStringLiteral("alt2_opnfdes")}};
    return c;
}

} // namespace

TFormTribEmpTransf::TFormTribEmpTransf(QWidget* parent)
    : TFormBase(parent), QEmp(QString::fromLatin1(kEmpresas)), QTribTransf(QString::fromLatin1(kDestinos)),
      DsEmp(&QEmp, false), DsTribTransf(&QTribTransf, false)
{
    // F1 opens the general help.
    DefinirAjudaF1(this, 0);
    setObjectName(QStringLiteral("FormTribEmpTransf"));
    QEmp.Name = QStringLiteral("QEmp");
    QTribTransf.Name = QStringLiteral("QTribTransf");
    // Each posted row is written by its before-post; the dataset itself applies nothing.
    QTribTransf.SetCachedUpdates(true);
    // The rows come from the join, one per destination, so the user can neither add nor remove
    // one; a pair is removed by emptying its three codes.
    QTribTransf.BeforeInsert = [](TDataSet&) { Abort(); };
    QTribTransf.BeforeDelete = [](TDataSet&) { Abort(); };
    QTribTransf.BeforePost = [this](TDataSet& d) { QTribTransfBeforePost(d); };
    QEmp.AfterScroll = [this](TDataSet& d) { QEmpAfterScroll(d); };
    // Construir fills DBGridEmp and DBGridEmpTransf through the Em() entries of the declaration,
    // so the grid helpers further down can only be created after it. The keys "emp" and
    // "tribtransf" must match the ones the grids name there.
    Componentes.Construir(AreaCliente(), DeclaracaoFormTribEmpTransf(), {{"emp", &DsEmp}, {"tribtransf", &DsTribTransf}});
    setWindowTitle(QStringLiteral("Tributação de Transferência entre Filiais"));
    const QString pergunta = QStringLiteral("Tem certeza que deseja repetir os valores dessa empresa para as demais?");
    m_grade = new TGradeRegras(DBGridEmpTransf, QTribTransf,
                               {.CampoChave = QStringLiteral("orig_parcod"),
                                .CampoValor = ColunasOperacao().first().first,
                                .CampoDescricao = ColunasOperacao().first().second,
                                .CampoPresente = QStringLiteral("presente"),
                                .CampoAlterado = QStringLiteral("alterado"),
                                .CamposLinha = {QStringLiteral("dest_parcod")},
                                .PerguntaChave = pergunta,
                                .PerguntaTodas = pergunta,
                                .ColunasValor = ColunasOperacao()});
    m_lookups = new TCriadorLookupGrid(DBGridEmpTransf);
    QTribTransf.AfterOpen = [this](TDataSet& d) {
        // Each opening locks all columns before DefinirEdicao(true), so what that call frees for
        // editing is not locked again.
        for (int i = 0; i < DBGridEmpTransf->ColumnCount(); ++i)
            DBGridEmpTransf->Columns(i)->SetReadOnly(true);
        m_grade->DefinirEdicao(true);
        if (m_lookupsLigados)
            return;
        // Linked once only, as this handler runs again at every change of origin. The origin is
        // read inside the lambda when the lookup needs it, so the one link follows the company at
        // the cursor.
        for (const auto& [codigo, descricao] : ColunasOperacao())
            if (TColumn* c = DBGridEmpTransf->ColumnByFieldName(codigo))
                m_lookups->AdicionarColuna(c, {&d.FieldByName(descricao)}, Lookups::OperacaoTransferenciaOrigem,
                                           [this] { return QVariantList{QEmp[u"parcod"].AsInteger()}; });
        m_lookupsLigados = true;
    };
    // The first load comes last, since the handlers it sets off use m_grade and m_lookups.
    tbBuscarClick();
}

TFormTribEmpTransf::~TFormTribEmpTransf() = default;

void TFormTribEmpTransf::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    StatusBar1->DefinirLarguraPainel(0, 520);
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("F7 -> Repetir Valores Sobrescrevendo | F8 -> Repetir Valores ( "
                                                     "somente os não informados)"));
}

void TFormTribEmpTransf::tbBuscarClick()
{
    QEmp.Close();
    QEmp.Open();
}

void TFormTribEmpTransf::tbSairClick() { close(); }

void TFormTribEmpTransf::QEmpAfterScroll(TDataSet& DataSet)
{
    if (QTribTransf.IsEditing())
        QTribTransf.Post();
    // Closing comes before the test, so an empty company list leaves no destinations of an earlier
    // origin on screen.
    QTribTransf.Close();
    if (DataSet.Active() && !DataSet.IsEmpty())
        QTribTransf.Open(QVariantList{DataSet[u"parcod"].AsInteger()});
}

// Runs while the row is still being edited, so it can correct the row's own fields; Abort or a
// failed command stops the post.
void TFormTribEmpTransf::QTribTransfBeforePost(TDataSet& d)
{
    const int origem = QEmp[u"parcod"].AsInteger(), destino = d[u"dest_parcod"].AsInteger();
    QVariantList operacoes;
    bool alguma = false;
    for (const auto& c : ColunasOperacao()) {
        TField& f = d.FieldByName(c.first);
        // An empty code counts as 0. If the row has at least one operation, the missing ones are
        // stored as 0 and not as null: 512 alone is saved as 512, 0, 0.
        const int op = f.IsNull() ? 0 : f.AsInteger();
        // A code set without leaving its cell has not been through the column's lookup.
        if (op > 0 && !Lookups::OperacaoTransferenciaOrigem.Existe(op, QVariantList{origem})) {
            MostrarMensagem(QStringLiteral("A operação %1 não é uma operação de transferência ativa da empresa de "
                                           "origem.").arg(op),
                            tmAdvertencia);
            Abort();
        }
        if (op > 0)
            d.FieldByName(c.second).SetAsString(Lookups::OperacaoTransferenciaOrigem.Descricao(op, QVariantList{origem}));
        operacoes << op;
        alguma = alguma || op > 0;
    }
    const QString apagar = QStringLiteral("delete from tribtransf where tribtransforigempparcod = :0 and "
                                          "tribtransfdestempparcod = :1");
    // Clearing the codes as well turns a typed 0 into a blank cell, the same as a pair that has no
    // row. The return keeps this case out of the insert below.
    if (!alguma) {
        ExecutarComando(apagar, QVariantList{origem, destino});
        d[u"presente"].SetAsString(QStringLiteral("N"));
        for (const auto& [codigo, descricao] : ColunasOperacao()) {
            d.FieldByName(codigo).Clear();
            d.FieldByName(descricao).Clear();
        }
        return;
    }
    d[u"presente"].SetAsString(QStringLiteral("S"));
    d[u"orig_parcod"].SetAsInteger(origem);
    // The pair is replaced whole: a failed insert must not leave it deleted.
    TControleTransacao::Executar(dbkuo(), [&] {
        // Deleting first makes the insert work whether or not the pair had a row; the user and
        // time in tribtransf are therefore those of the last save.
        ExecutarComando(apagar, QVariantList{origem, destino});
        ExecutarComando(QStringLiteral("insert into tribtransf (tribtransfcadusuparcod, tribtransfcadhorario, "
                                       "tribtransfacao, tribtransforigempparcod, tribtransfdestempparcod, "
                                       "tribtransfprincopnfcod, tribtransfalternopnfcod, tribtransfalter2nopnfcod) "
                                       "values (:0, :1, :2, :3, :4, :5, :6, :7)"),
                        QVariantList{Sessao().Usuario, ObterDataHoraServidor(),
                                     QStringLiteral("INSERINDO TRIBUTAÇÃO DE TRANSFERENCIA ENTRE FILIAIS"), origem,
                                     destino, operacoes[0], operacoes[1], operacoes[2]});
    });
}

} // namespace tavoren
