/*
 * Guards the cost-centre tree when a row is saved or deleted, and prints it. A save is checked for
 * a duplicate code and then, under a table lock, for a valid parent and depth, after which the
 * levels of the row and its subtree are brought into line. A deletion first asks PodeExcluir for a
 * reason to refuse, and the constructor registers texts for uses that only the database notices.
 * The listing relies on the stored levels being right, as it finds roots and children by cc_nivel.
 */
#include "UnFrmCentro_Custo.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

namespace tavoren {

namespace {

// The cost centres and the rows below one (itself included), with their depth below it.
const char* const kSubarvore = "with recursive abaixo as (select cc_id, 0 as profundidade from centro_custo where cc_id = "
                               ":0 union all select c.cc_id, abaixo.profundidade + 1 from centro_custo c join abaixo on "
                               "c.cc_pai_id = abaixo.cc_id where abaixo.cc_id <> 0 and abaixo.profundidade < 100) ";

} // namespace

// The unique key centro_custo_codigo carries the same text as AntesGravar's warning: two stations
// can both pass that check with one code, and the later save is then refused by the database with
// the words the user already knows.
ModeloCentroCusto::ModeloCentroCusto(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("centro_custo"),
                         .ChaveUnica = {QStringLiteral("cc_id")},
                         .Sequencia = QStringLiteral("seq_cc"),
                         .CampoChave = QStringLiteral("cc_id"),
                         .CampoDescricao = QStringLiteral("cc_descricao"),
                         .Substantivo = QStringLiteral("o Centro de Custo"),
                         .SQLListagem = QStringLiteral("select cc_id,cc_codigo,cc_descricao,cc_nivel,cc_pai_id from "
                                                       "centro_custo order by cc_codigo,cc_descricao"),
                         .SQLBusca = QStringLiteral("select cc_id,cc_codigo,cc_descricao,cc_nivel,cc_pai_id from "
                                                    "centro_custo  where cc_descricao like :0 order by "
                                                    "cc_codigo,cc_descricao "),
                         .ChavesUnicas = {{QStringLiteral("centro_custo_codigo"),
                                           QStringLiteral("Esse código de Centro de Custo já está sendo utilizado")}}})
{
}

void ModeloCentroCusto::AntesGravar(TDataSet& DataSet)
{
    // The row's own id is left out, so saving a cost centre with its code unchanged is not taken
    // for a duplicate.
    if (ExisteRegistro(QStringLiteral("select cc_id from centro_custo where cc_id <> :0 and cc_codigo = :1"),
                       QVariantList{DataSet[u"cc_id"].AsInteger(), DataSet[u"cc_codigo"].AsString()})) {
        MostrarMensagem(QStringLiteral("Esse código de Centro de Custo já está sendo utilizado"), tmAdvertencia);
        Abort();
    }
}

// The checks all come before the first update, so a refused move leaves the subtree's levels
// untouched. An exception here carries the parent field, since the parent is the value to correct.
void ModeloCentroCusto::AntesAplicar(TDataSet& DataSet)
{
    // One tree edit at a time: a move checked against a tree another station is changing could close a cycle.
    ExecutarComando(QStringLiteral("lock table centro_custo in share row exclusive mode"));
    // The lock taken above conflicts with itself and with other writers, but not with plain
    // selects, and lasts until the transaction ends. The parent, subtree and depth reads must stay
    // below it, or they could describe a tree that another station is still changing.
    const int id = DataSet[u"cc_id"].AsInteger();
    // A parent of 0 means none: the row is a root, the block below is skipped and its level stays
    // 0.
    const int pai = DataSet[u"cc_pai_id"].AsInteger();
    const int maximo = Sessao().Configuracao.NivelMaximoCentroCusto;
    TField& campoPai = DataSet[u"cc_pai_id"];
    int nivel = 0;
    if (pai != 0) {
        TQuery superior(QStringLiteral("select cc_nivel from centro_custo where cc_id = :0"));
        superior.Open(pai);
        // The parent may have been deleted since it was chosen.
        if (superior.Eof())
            throw TExcecaoDataSet(QStringLiteral("Código \"Centro Superior\" inexistente!"), &campoPai);
        const int nivelPai = superior.Fields(0).AsInteger();
        // The walk goes down from the row and looks for the new parent among what it finds. With 5
        // above 7 and 7 above 9, giving 5 the parent 9 lists 5, 7 and 9, finds 9 and is refused.
        // The depth limit of 100 in kSubarvore ends the walk even if the stored rows already hold
        // a cycle.
        if (pai == id
            || ExisteRegistro(QString::fromLatin1(kSubarvore) + QStringLiteral("select 1 from abaixo where cc_id = :1"),
                              QVariantList{id, pai}))
            throw TExcecaoDataSet(QStringLiteral("O Centro Custo Superior não pode ser o próprio Centro de Custo nem um "
                                                 "dos que estão abaixo dele."),
                                  &campoPai);
        nivel = nivelPai + 1;
    }
    // The deepest row below this one (0: none) keeps its distance.
    const int profundidade =
        id == 0 ? 0
                : AbrirConsultaValor(QString::fromLatin1(kSubarvore) + QStringLiteral("select max(profundidade) from abaixo"),
                                     id)
                      .toInt();
    // The whole subtree has to fit, not just the row. With a maximum of 3, a row moved under a
    // level 1 parent gets level 2; if its deepest descendant is 2 below it, 2 + 2 = 4 and the move
    // is refused.
    if (nivel + profundidade > maximo)
        throw TExcecaoDataSet(QStringLiteral("O Centro de Custo (ou um dos que estão abaixo dele) passaria do nível "
                                             "máximo de Centro de Custo da empresa (%1).")
                                  .arg(maximo),
                              &campoPai);
    // The level before this edit, from which the shift of the descendants is measured.
    const int antigo = DataSet[u"cc_nivel"].OldValue().toInt();
    // Descendants move by the same difference as the row: from level 1 to level 3 adds 2 to each,
    // so a child at 2 goes to 4. The row itself (depth 0) is left out because its level is set
    // through the dataset below.
    if (id != 0 && profundidade > 0 && nivel != antigo)
        ExecutarComando(QString::fromLatin1(kSubarvore)
                            + QStringLiteral("update centro_custo c set cc_nivel = c.cc_nivel + :1 from abaixo where "
                                             "c.cc_id = abaixo.cc_id and abaixo.profundidade > 0"),
                        QVariantList{id, nivel - antigo});
    // The level is derived from the parent, so whatever the row held is replaced, and a row that
    // already has the right level is not touched.
    if (DataSet[u"cc_nivel"].IsNull() || DataSet[u"cc_nivel"].AsInteger() != nivel)
        Completar([nivel](TDataSet& d) { d[u"cc_nivel"].SetAsInteger(nivel); });
}

// The tests run in a fixed order and the first hit gives the message, so a cost centre with
// several uses reports only one of them.
QString ModeloCentroCusto::PodeExcluir(int Codigo) const
{
    // Each query takes the cost centre as :0 and stops at one row, since only existence matters. A
    // further using table needs an entry here and a matching ProtegerExclusao in the constructor.
    static const struct {
        const char* sql;
        const char* mensagem;
    } testes[] = {
        {"select cxmv_cc_id from cxmv where cxmv_cc_id = :0 limit 1",
         "Exclusão Rejeitada. Centro de Custo está sendo utilizado em Movimentação de caixa!"},
        {"select cpr_cc_id from cpr where cpr_cc_id = :0 limit 1",
         "Exclusão Rejeitada. Centro de Custo está sendo utilizado em Contas a Pagar/Receber (CPR)!"},
        {"select doc_cc_id from doc where doc_cc_id = :0 limit 1",
         "Exclusão Rejeitada. Centro de Custo está sendo utilizado em Contas a Pagar/Receber (DOC)!"},
    };
    for (const auto& t : testes)
        if (ExisteRegistro(QString::fromLatin1(t.sql), Codigo))
            return QString::fromUtf8(t.mensagem);
    // Read with its own query because the refusal names the child found, which a plain existence
    // test could not give.
    TQuery filho(QStringLiteral("select cc_id,cc_descricao from centro_custo where cc_pai_id = :0 limit 1"));
    filho.Open(Codigo);
    if (!filho.Eof())
        return QStringLiteral("Exclusão Rejeitada. Centro de Custo já é SUPERIOR do Centro de Custo %1!")
            .arg(filho.Fields(1).AsString());
    if (ExisteRegistro(QStringLiteral("select opnf_cc_id from opnf where opnf_cc_id =:0 limit 1"), Codigo))
        return QStringLiteral("Exclusão Rejeitada. Centro de Custo está sendo utilizada em Operações da Nota Fiscal!");
    return QString();
}

TFrmCentro_Custo::TFrmCentro_Custo(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFrmCentro_Custo(), QStringLiteral("CENTRO DE CUSTOS"), parent)
{
    // tbExcluirClick casts Modelo() to this class without a check, so the model created here must
    // stay a ModeloCentroCusto.
    CriarModelo<ModeloCentroCusto>();
    // A use another station saves meanwhile: the operation's key, or the database's guard of the other uses,
    // refuses the deletion, named by the using table.
    ProtegerExclusao(QString(),
                     QStringLiteral("Exclusão Rejeitada. Centro de Custo está sendo utilizada em Operações da Nota Fiscal!"),
                     QStringLiteral("opnf"));
    // Worded exactly as in PodeExcluir, so the user reads the same text whether the early check or
    // the database refuses.
    ProtegerExclusao(QString(),
                     QStringLiteral("Exclusão Rejeitada. Centro de Custo está sendo utilizado em Movimentação de caixa!"),
                     QStringLiteral("cxmv"));
    ProtegerExclusao(QString(),
                     QStringLiteral("Exclusão Rejeitada. Centro de Custo está sendo utilizado em Contas a Pagar/Receber "
                                    "(CPR)!"),
                     QStringLiteral("cpr"));
    ProtegerExclusao(QString(),
                     QStringLiteral("Exclusão Rejeitada. Centro de Custo está sendo utilizado em Contas a Pagar/Receber "
                                    "(DOC)!"),
                     QStringLiteral("doc"));
    // Differs from PodeExcluir's text: at this point the child's description is not at hand, so it
    // speaks of another cost centre.
    ProtegerExclusao(QString(),
                     QStringLiteral("Exclusão Rejeitada. Centro de Custo já é SUPERIOR de outro Centro de Custo!"),
                     QStringLiteral("centro_custo"));
}

void TFrmCentro_Custo::tbExcluirClick()
{
    // Nothing is deleted while the query is closed or empty, or while a row is being edited.
    if (!QueryCadastro.Active() || QueryCadastro.IsEmpty() || QueryCadastro.IsEditing())
        return;
    const QString recusa = static_cast<ModeloCentroCusto*>(Modelo())->PodeExcluir(QueryCadastro[u"cc_id"].AsInteger());
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    // Reached only when no use was found; one saved between that check and the deletion is left to
    // the ProtegerExclusao texts.
    TFormBaseCadastro::tbExcluirClick();
}

void TFrmCentro_Custo::tbListagemClick()
{
    struct TNo {
        int id;
        QString codigo, descricao;
    };
    // Reads one group of siblings, sorted by code and then description. The condition becomes part
    // of the SQL text, so callers pass literals and send the parent's id through :0.
    const auto filhos = [](const QString& condicao, const QVariant& pai) {
        QList<TNo> nos;
        TQuery q(QStringLiteral("select cc_id, cc_codigo, cc_descricao from centro_custo where ") + condicao
                 + QStringLiteral(" order by cc_codigo, cc_descricao"));
        q.Open(pai);
        for (; !q.Eof(); q.Next())
            nos.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString()});
        return nos;
    };
    // The condition for roots has no :0, hence the empty value.
    const QList<TNo> raizes = filhos(QStringLiteral("cc_nivel = 0"), QVariant());
    if (raizes.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // The tree read once, three levels, then drawn.
    QList<QPair<int, TNo>> linhas;
    for (const TNo& r : raizes) {
        // Each row is added just before its children, so the list is already in printing order: a
        // root, its child, the grandchild and the next child come out with levels 0, 1, 2, 1.
        linhas.append({0, r});
        for (const TNo& f : filhos(QStringLiteral("cc_nivel = 1 and cc_pai_id = :0"), r.id)) {
            linhas.append({1, f});
            for (const TNo& n : filhos(QStringLiteral("cc_nivel = 2 and cc_pai_id = :0"), f.id))
                linhas.append({2, n});
        }
    }
    const QString data = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    // The rows are captured by value, so the drawing has its own copy and needs neither this
    // method's locals nor the database.
    DMImpressao().ExecutarProjetoRave(
        QStringLiteral("RelCentroCusto.RAV"), {QStringLiteral("Data")}, {data},
        [linhas](QPdfWriter& pdf, QPainter& pintor, const TDMImpressao::TExecucao& execucao) {
            TPaginaRelatorio p(pdf, pintor);
            p.Linha(QStringLiteral("Centros de Custo"), true, 12);
            p.Linha(execucao.Parametro(QStringLiteral("Data")));
            p.Traco();
            // Depth is shown by indentation, six spaces a level, so level 2 starts after twelve.
            // Roots get the same flag as the title.
            for (const auto& [nivel, no] : linhas)
                p.Linha(QString(nivel * 6, QLatin1Char(' ')) + no.codigo + QStringLiteral("  ") + no.descricao, nivel == 0);
        },
        int(linhas.size()));
}

} // namespace tavoren
