/*
 * Builds the registers of account groups and management accounts: two models hold the SQL and the
 * keys, and two forms add the behaviour to screens obtained from the Declaracao functions. Each
 * form creates its model first and then registers queries that refuse a deletion while the record
 * is in use. The account form also puts a check by description in front of the base edit and
 * delete handlers, and offers two outputs: one drawn from rows it reads itself, the other run by
 * the report viewer.
 */
#include "UnFormConta.h"

#include "finance/model/UnDMFin.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"
#include "reports/UnRelatorioJasper.h"

namespace tavoren {

ModeloGrupoConta::ModeloGrupoConta(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("grupo_conta"),
                         .ChaveUnica = {QStringLiteral("gc_id")},
                         .Sequencia = QStringLiteral("seq_gc"),
                         .CampoChave = QStringLiteral("gc_id"),
                         .CampoDescricao = QStringLiteral("gc_descricao"),
                         .Substantivo = QStringLiteral("o Grupo de Conta"),
                         .SQLListagem = QStringLiteral("select gc_id ,gc_descricao ,gc_codigo  from grupo_conta order "
                                                       "by gc_descricao"),
                         .SQLBusca = QStringLiteral("select gc_id , gc_descricao ,gc_codigo  from grupo_conta where "
                                                    "gc_descricao like :0 order by gc_descricao")})
{
}

// The search shows the direction beside the name: "ALUGUEL" with conta_tipo 'D' comes back as
// "ALUGUEL - Debito", 'R' and 'E' give "Credito", and a null type falls to "Debito". The alias
// repeats the column's name, but a where clause sees the stored column, so the text searched is
// the description without the suffix. The inner join leaves out an account whose conta_gc_id
// matches no group.
ModeloConta::ModeloConta(TDataSource* Fonte)
    : ModeloBase(Fonte,
                 {.Tabela = QStringLiteral("conta"),
                  .ChaveUnica = {QStringLiteral("conta_id")},
                  .Sequencia = QStringLiteral("seq_conta"),
                  .CampoChave = QStringLiteral("conta_id"),
                  .CampoDescricao = QStringLiteral("conta_descricao"),
                  .Substantivo = QStringLiteral("A Conta"),
                  .SQLBusca = QStringLiteral(
                      "select conta_id,cast((conta_descricao||' - '||case when conta_tipo in ('R','E') then 'Credito' "
                      "else 'Debito' end) as varchar(254)) as conta_descricao,conta_codigo,gc_descricao,gc_codigo from "
                      "conta join grupo_conta on conta_gc_id=gc_id where conta_descricao like :0 order by "
                      "conta_descricao"),
                  .BuscaLimitada = false})
{
}

void ModeloConta::AoNovoRegistro(TDataSet& DataSet)
{
    TDMFin::PadroesConta(DataSet);
}

TFormGrupo_Conta::TFormGrupo_Conta(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormGrupo_Conta(), QStringLiteral("GRUPO DE CONTAS [v20.08.27.01]"), parent)
{
    CriarModelo<ModeloGrupoConta>();
    // What counts is whether a row comes back, not its contents, so limit 1 can stop at the first
    // account of the group.
    ProtegerExclusao(QStringLiteral("select conta_gc_id from conta where conta_gc_id = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Grupo de Contas está sendo utilizado em Contas!"));
}

namespace {

// Answers false when the query is closed or empty, which leaves that case to the base handlers.
// The conditions must stay in this order, because the field is read once a record is known to
// exist. Spaces at the ends are ignored but case is not: " ESTORNO BAIXA " is protected, "Estorno
// Baixa" and "ESTORNO BAIXA 2" are not.
bool ContaProtegida(const TDataSet& d)
{
    return d.Active() && !d.IsEmpty()
           && d[u"conta_descricao"].AsString().trimmed() == QLatin1String(kContaEstornoBaixa);
}

} // namespace

TFormConta::TFormConta(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormConta(), QStringLiteral("CONTAS GERENCIAIS [v24.10.18.1]"), parent)
{
    CriarModelo<ModeloConta>();
    // In these four calls the last argument is the table the query reads; keep the two in step
    // when one changes.
    ProtegerExclusao(QStringLiteral("select tbon_conta_id from tbon where tbon_conta_id =:0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Esta Conta está sendo utilizada em Tipos de Bônus!"),
                     QStringLiteral("tbon"));
    ProtegerExclusao(QStringLiteral("select opnf_conta_id from opnf where opnf_conta_id =:0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Esta Conta está sendo utilizada em Operações da Nota Fiscal!"),
                     QStringLiteral("opnf"));
    ProtegerExclusao(QStringLiteral("select cprcod from cpr where cpr_conta_id =:0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Esta Conta está sendo utilizada em Contas!"),
                     QStringLiteral("cpr"));
    ProtegerExclusao(QStringLiteral("select cxmvcod from cxmv where cxmv_conta_id =:0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Esta Conta está sendo utilizada em Movimentos!"),
                     QStringLiteral("cxmv"));
}

void TFormConta::tbAlterarClick()
{
    if (ContaProtegida(QueryCadastro)) {
        MostrarMensagem(QStringLiteral("Essa conta não pode ser alterada"), tmInformacao);
        return;
    }
    TFormBaseCadastro::tbAlterarClick();
}

void TFormConta::tbExcluirClick()
{
    if (ContaProtegida(QueryCadastro)) {
        MostrarMensagem(QStringLiteral("Essa conta não pode ser excluida"), tmInformacao);
        return;
    }
    TFormBaseCadastro::tbExcluirClick();
}

void TFormConta::tbListagemClick()
{
    struct TGrupo {
        QString codigo, descricao;
        QList<QStringList> contas;
    };
    // The chart is copied into memory before anything is painted, so the drawing function below
    // depends on no open query.
    QList<TGrupo> grupos;
    {
        TQuery gc(QStringLiteral("select gc_id, gc_codigo, gc_descricao from grupo_conta order by gc_id, gc_codigo, "
                                 "gc_descricao"));
        gc.Open();
        // One query object serves the groups in turn, closed and reopened with the next gc_id as
        // :0. A group without accounts is still appended, with an empty list, so the "nothing to
        // print" message appears when there is no group at all.
        TQuery contas(QStringLiteral("select conta_codigo, conta_descricao, conta_tipo, conta_status from conta where "
                                     "conta_gc_id = :0 order by conta_codigo, conta_descricao"));
        for (; !gc.Eof(); gc.Next()) {
            TGrupo g{gc.Fields(1).AsString(), gc.Fields(2).AsString(), {}};
            contas.Close();
            contas.Open(gc.Fields(0).AsInteger());
            // The four cells follow the order of the column headings given to Tabela below. The
            // third is worked out from conta_tipo through DirecaoConta, not read from
            // contanatureza; the status is printed as its stored letter.
            for (; !contas.Eof(); contas.Next())
                g.contas.append({contas.Fields(0).AsString(), contas.Fields(1).AsString(),
                                 QString(TDMFin::DirecaoConta(contas.Fields(2).AsString())) == QLatin1String("C")
                                     ? QStringLiteral("Crédito")
                                     : QStringLiteral("Débito"),
                                 contas.Fields(3).AsString()});
            grupos.append(g);
        }
    }
    if (grupos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // Counts accounts, not group headings: three groups with 4, 0 and 2 accounts give 6.
    int linhas = 0;
    for (const TGrupo& g : grupos)
        linhas += int(g.contas.size());
    // Parameter names and values are two lists matched by position. The quotes around 'de' make
    // the date format print the word, since a bare d stands for the day. The drawing function
    // captures the groups by value, so it does not depend on this method's local list.
    DMImpressao().ExecutarProjetoRave(
        QStringLiteral("RelPlanoConta.RAV"), {QStringLiteral("Data")},
        {LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"))},
        [grupos](QPdfWriter& pdf, QPainter& pintor, const TDMImpressao::TExecucao& execucao) {
            TPaginaRelatorio p(pdf, pintor);
            p.Linha(QStringLiteral("Plano de Contas Gerenciais"), true, 12);
            p.Linha(execucao.Parametro(QStringLiteral("Data")));
            p.Traco();
            for (const TGrupo& g : grupos) {
                p.Linha(g.codigo + QStringLiteral("  ") + g.descricao, true);
                p.Tabela({90, 300, 70, 50}, {QStringLiteral("Código"), QStringLiteral("Conta"),
                                             QStringLiteral("Natureza"), QStringLiteral("Status")},
                         g.contas);
            }
        },
        linhas);
}

void TFormConta::tbImprimirClick()
{
    TRelatorioVisualizador r(QStringLiteral("tv_contas_gerenciais"));
    // The report receives usuid, so the session's Usuario, which matches usufunparcod, is
    // translated first. A result that does not convert to a number is passed as 0.
    r.AdicionarParametroInteiro(
        QStringLiteral("P_USU"),
        AbrirConsultaValor(QStringLiteral("select usuid from usu where usufunparcod=:0"), Sessao().Usuario).toInt());
    r.Executar(0);
}

} // namespace tavoren
