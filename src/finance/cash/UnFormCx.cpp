/*
 * Maintains the register of cash desks and bank accounts: a model holds the rules for table cx, a
 * declaration describes the edit screen, and the form joins the two. A new record gets its
 * defaults in AoNovoRegistro, the input is checked in AntesGravar, and AntesAplicar adds a closing
 * row to cxf for an insert. The type codes are shared by the defaults, the checks and the screen's
 * option list, so a change to one must be made in all three.
 */
#include "UnFormCx.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

// The key pairs desk code and company. The search binds its text to :0 of a like comparison and
// returns both key columns, while the plain listing returns code and description only.
ModeloCx::ModeloCx(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("cx"),
                         .ChaveUnica = {QStringLiteral("cxcod"), QStringLiteral("cxempparcod")},
                         .Sequencia = QStringLiteral("seq_cx"),
                         .CampoChave = QStringLiteral("cxcod"),
                         .CampoDescricao = QStringLiteral("cxdes"),
                         .Substantivo = QStringLiteral("o Caixa"),
                         .SQLListagem = QStringLiteral("select cxcod,cxdes from cx order by cxdes"),
                         .SQLBusca = QStringLiteral("select cxcod,cxempparcod,cxdes,cxsta from cx where cxdes like :0 "
                                                    "order by cxdes"),
                         .TituloListagem = QStringLiteral("Caixas")})
{
}

void ModeloCx::AoNovoRegistro(TDataSet& DataSet)
{
    // An untouched new record is an active desk of type CAIXA, which needs no bank data. The
    // strings must equal the stored values of the option lists in DeclaracaoFormCx.
    DataSet[u"cxempparcod"].SetAsInteger(Sessao().Empresa);
    DataSet[u"cxsta"].SetAsString(QStringLiteral("A"));
    DataSet[u"cxtipo"].SetAsString(QStringLiteral("CAIXA"));
}

void ModeloCx::AntesGravar(TDataSet& DataSet)
{
    // Blanks count as empty: an agency of three spaces is refused like a missing one.
    const auto vazio = [&DataSet](const char16_t* campo) { return DataSet[campo].AsString().trimmed().isEmpty(); };
    // The first failure throws, so each attempt reports one field. The check digits cxdvag and
    // cxdvcc may stay empty.
    if (DataSet[u"cxtipo"].AsString() == QLatin1String("BANCO")) {
        if (DataSet[u"cxbancod"].AsInteger() <= 0)
            throw TExcecaoDataSet(QStringLiteral("Informe o banco."), &DataSet[u"cxbancod"], true);
        if (vazio(u"cxag"))
            throw TExcecaoDataSet(QStringLiteral("Informe a agência."), &DataSet[u"cxag"], true);
        if (vazio(u"cxcc"))
            throw TExcecaoDataSet(QStringLiteral("Informe a conta corrente."), &DataSet[u"cxcc"], true);
    }
    // Stands outside the bank test, so it holds for all three types. A null passes; otherwise only
    // the trimmed length counts: 012345 is accepted, 12345 refused. Keeping out other characters
    // is left to the field's filter on the screen.
    TField& cheque = DataSet[u"cxcheque"];
    // Read as typed: a number with fewer digits than six is refused, leading zeros included.
    if (!cheque.IsNull() && cheque.Text().trimmed().size() != 6)
        throw TExcecaoDataSet(QStringLiteral("O Cheque deve ter 6 dígitos"), &cheque, true);
}

void ModeloCx::AntesAplicar(TDataSet& DataSet)
{
    // Without this exit each edit of an existing desk would insert another closing. For a desk
    // inserted on 10 March the row below has 9 March as its closing day and the current time as
    // its entry time.
    if (DataSet.UpdateStatus() != TUpdateStatus::usInserted)
        return;
    // The day before the server's date closed without a balance (read as 0 by the closing).
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdlanc, cxfdfech, cxffunparcod) "
                                   "values (:0, :1, localtimestamp, current_date - 1, :2)"),
                    QVariantList{DataSet[u"cxempparcod"].AsInteger(), DataSet[u"cxcod"].AsInteger(),
                                 Sessao().Usuario});
}

const TDeclaracaoTela& DeclaracaoFormCx()
{
    using namespace Lookups;
    const auto digitos = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarNumerico(); };
    // Built on the first call and kept, since callers receive a reference to it. In the option
    // groups the first list is shown and the second stored, paired by position: Transitório writes
    // TRANSITORIO.
    static const TDeclaracaoTela t{
        Tela("FormCx", "Manutenção de Caixas/Bancos").Dimensoes(720, 520),
        Campo("DBEditCod", "cxcod", "Código").Exibicao("00000").SomenteLeitura(),
        Dado("cxempparcod").TituloCampo("Empresa"),
        Espaco(),
        Linha(),
        Campo("DBEditDes", "cxdes", "Descrição").Colunas(4).Tamanho(40).Obrigatorio(),
        Linha(),
        Campo("DBEditBanco", "cxbancod", "Banco").Exibicao("00")
            .Lookup(Banco, "sbBanco", {{"EditBancoDes", 3}}).MarcaBotoes("edicao")
            .Dica("Listagem de Bancos"),
        Linha(),
        Campo("DBEditAg", "cxag", "Agência").Tamanho(9).Ajuste(digitos),
        Campo("DBEditDvAg", "cxdvag", "Dígito").Tamanho(6).Ajuste(digitos),
        Campo("DBEditCC", "cxcc", "Conta Corrente").Tamanho(10).Ajuste(digitos),
        Campo("DBEditDvCC", "cxdvcc", "Dígito").Tamanho(6).Ajuste(digitos),
        Linha(),
        Campo("DBEditSigla", "cxsigla", "Sigla").Tamanho(2).Ajuste(digitos),
        Campo("DBEditCheque", "cxcheque", "Últ.Cheque").Tamanho(6).Ajuste(digitos),
        Linha(),
        Opcoes("DBRGTipo", "cxtipo", "Tipo de Caixa")
            .Itens({QStringLiteral("Caixa"), QStringLiteral("Banco"), QStringLiteral("Transitório")},
                   {QStringLiteral("CAIXA"), QStringLiteral("BANCO"), QStringLiteral("TRANSITORIO")})
            .Colunas(2).Obrigatorio()
            .ColunasItens(3),
        Opcoes("DBRGSituacao", "cxsta", "Situação")
            .Itens({QStringLiteral("Ativo"), QStringLiteral("Inativo")}, {QStringLiteral("A"), QStringLiteral("I")})
            .Colunas(2)
            .ColunasItens(2),
        Linha(),
        Grupo("GroupBoxRetorno", "Retorno").Colunas(4),
          Campo("DBEditSeqRet", "cxseqret", "Sequência Cart. Normal").Tamanho(9).Ajuste(digitos),
          Campo("DBEditSeqRetDesc", "cxseqretdesc", "Sequência Cart. Descontada").Tamanho(9).Ajuste(digitos),
          Linha(),
          Campo("DBEditContrato", "cxcontrato", "Número Contrato").Tamanho(9).Ajuste(digitos),
          Check("DBCheckUsaSeq", "cxusaseq", "Usa sequência de retorno"),
        Fim(),
        Linha(),
        Check("DBCheckUsaOFX", "cxusaofx", "Usa OFX"),
        Linha(),
        Campo("DBEditContaContabil", "cx_conta_contabil", "Conta Contabil").Colunas(2).Tamanho(50),
        Campo("DBEditHistCont", "cxcodhistcont", "Cód.Histórico Contábil").Ajuste(digitos),
        Esticar(),
    };
    return t;
}

TFormCx::TFormCx(QWidget* parent) : TFormBaseCadastro(DeclaracaoFormCx(), QStringLiteral("CAIXAS / BANCOS"), parent)
{
    CriarModelo<ModeloCx>();
    DefinirAjuda(this, 63);
    // The parameters are desk code and company, in the order of the model's ChaveUnica. One
    // movement is enough to refuse, hence limit 1.
    ProtegerExclusao(QStringLiteral("select cxmvcod from cxmv where cxmvcxcod = :0 and cxmvempparcod = :1 limit 1"),
                     QStringLiteral("Esse caixa não pode ser excluído pois possui movimentos."));
}

} // namespace tavoren
