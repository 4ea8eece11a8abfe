/*
 * Gives the entry screens their shared steps for checking, listing and saving an invoice, working
 * on the data sets passed in and on the database. ContaPagarNota just fills a payable and returns
 * it, while the expense path goes on to lay its payable down through LancarContaPagarNota. The
 * loops move the cursor of the data set they walk, so a caller can't count on its current row
 * afterwards. NF must already hold the invoice's code and number when the save steps run, because
 * they copy them into other rows.
 */
#include "UnConferenciaNotaEntrada.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/widgets/EventosMensagem.h"

#include <QStringList>

#include <stdexcept>
#include <vector>

namespace tavoren {

// Walks the items once and adds up all the pairs in that single pass, then compares pair by pair
// in the order given, so the order of Pares decides which difference the clerk sees first.
void ValidarTotaisCabecalhoNota(TDataSet& NF, TDataSet& NFI,
                                std::initializer_list<std::pair<const char*, const char*>> Pares, bool NoCampo)
{
    // One sum for each pair, at the same position as the pair in Pares. With no items the sums
    // stay 0, so a header column passes only if it also shows as zero.
    std::vector<double> somas(Pares.size(), 0.0);
    for (NFI.First(); !NFI.Eof(); NFI.Next()) {
        size_t k = 0;
        for (const auto& par : Pares)
            somas[k++] += NFI[QString::fromLatin1(par.second)].AsFloat();
    }
    // Done before the comparison, so the cursor is back on the first item even when a difference
    // throws below.
    NFI.First();
    const auto dinheiro = [](double v) { return FormatFloat(QStringLiteral("#,##0.00"), ArredondarValor(v, 2)); };
    // Compared as the texts the clerk sees: 10,004 and 10,00 are the same money.
    size_t k = 0;
    for (const auto& par : Pares) {
        TField& campo = NF[QString::fromLatin1(par.first)];
        const QString cabecalho = dinheiro(campo.AsFloat());
        // The index moves on here, before the `continue`, so a pair that matches still uses up its
        // sum and the next pair reads its own.
        const QString itens = dinheiro(somas[k++]);
        // Rounding to cents first also hides the tiny errors of adding doubles. Items of 10.00 and
        // 20.004 sum to 30.004 and match a header of 30.00, while a sum of 30.01 is refused.
        if (cabecalho == itens)
            continue;
        const QString mensagem = QStringLiteral("Campo :") + campo.DisplayLabel() +
                                 QStringLiteral(". Valor do cabeçalho difere do somatório dos ítens.\r\nVl. Cab. :") +
                                 cabecalho + QStringLiteral("\r\nVl. Itens:") + itens + QStringLiteral("\r\n");
        if (NoCampo)
            throw TExcecaoDataSet(mensagem, &campo);
        throw std::runtime_error(mensagem.toStdString());
    }
}

// The type chooses the packaging filter, and in the last branch also an extra column and a join to
// fpe. That join is an inner one, so it does the narrowing to the supplier by itself. :2 and :3
// appear in the SQL of that branch alone.
TConsultaBusca ListaProdutosEntrada(const QString& Tipo, const QVariantList& Valores, const QString& Condicao)
{
    QList<TColunaBusca> colunas{{"procod", "Código"}, {"uvecod", "Embalagem"},
                                {"cast(prodes||' '||uvedes as varchar(254))", "Descrição"}, {"proref", "ref"},
                                {"uveun", "UN"}, {"uvemult", "Mult"}, {"proncm", "NCM"}};
    QString origem = QStringLiteral("pro join uve on uveprocod = procod join est on estprocod = procod and "
                                    "estempparcod = :1 join marcas on marcascod = promarcascod");
    QString condicao, vazia;
    // Left empty on purpose: these two types put no condition on the packaging, and the branch
    // keeps them from falling into the supplier rule of the last `else`.
    if (Tipo == QLatin1String("TR") || Tipo == QLatin1String("SR")) {
    } else if (Tipo == QLatin1String("DC") || Tipo == QLatin1String("PA") || Tipo == QLatin1String("EF")
               || Tipo == QLatin1String("RM")) {
        condicao = QStringLiteral("uvedispven = 'S'");
    } else {
        condicao = QStringLiteral("uvedispentr = 'S'");
        colunas << TColunaBusca("fpecodproforn", "Cod_Fornecedor");
        origem += QStringLiteral(" join fpe on fpeprocod = procod and fpeempparcod = estempparcod and fpeforparcod = :2 "
                                 "and fpeempparcod = :3");
        // A product registered but never tied to this supplier is not listed: the clerk is told where to tie it.
        vazia = QStringLiteral("Listagem vazia! Nenhum produto deste fornecedor com estoque na empresa e embalagem "
                               "disponível para entrada: ligue o produto ao fornecedor em ")
                + OndeInformar(QStringLiteral("formprodutofpe")) + u'.';
    }
    // Added after the branches, so its place depends on the type: counting from 0 it is column 8
    // when Cod_Fornecedor is listed and column 7 otherwise. Code that reads the result by position
    // must allow for both.
    colunas << TColunaBusca("uvecodbar", "Cod_Barras");
    // The extra condition is joined as it stands, without parentheses. One that has an `or` at its
    // top level must bring its own, or the packaging filter would apply to its first half alone.
    if (!Condicao.isEmpty())
        condicao = condicao.isEmpty() ? Condicao : condicao + QStringLiteral(" and ") + Condicao;
    TConsultaBusca lista(colunas, origem, condicao, Valores, 2);
    if (!vazia.isEmpty())
        lista.SeVazia(vazia);
    return lista;
}

// Gives at most one row, the newest by issue date and, for equal dates, by the higher invoice
// code. Deleted invoices (status 'EX') and operations that aren't entries are left out by the join
// conditions. The perc_ columns are amounts over nfivl: a base of 80 on an item of 200 gives 40.
// nullif turns a value of 0 into null, so the division gives null and not an error.
QString SQLUltimaEntradaItem()
{
    return QStringLiteral(
        "select nfdtemi, nfnum, nfserie, nficfopcod, nficstcod, nfialiqicms, nfivlpautaicms, nfipercredbcicms, "
        "nficsosncod, nfialiqcredsn, nfialiqicmsst, nfivlpautaicmsst, nfipercredbcicmsst, nficstipicod, "
        "nfialiqipi, nfivlpautaipi, nficstpiscofinscod, nfialiqpis, nfivlpautapis, nfialiqcofins, "
        "nfivlpautacofins, nfivl, nfiqtde, (nfibcicms/nullif(nfivl,0)*100) as perc_bc, "
        "(nfivlicms/nullif(nfivl,0)*100) as perc_vlicms, (nfivlcredicmssn/nullif(nfivl,0)*100) as perc_cresn, "
        "(nfibcicmsst/nullif(nfivl,0)*100) as perc_bc_st, (nfivlicmsst/nullif(nfivl,0)*100) as perc_vlicms_st, "
        "(nfivlipi/nullif(nfivl,0)*100) as perc_vlipi, (nfivlpis/nullif(nfivl,0)*100) as perc_vlpis, "
        "(nfivlcofins/nullif(nfivl,0)*100) as perc_vlcofins, (nfivlisento/nullif(nfivl,0)*100) as perc_isento, "
        "(nfivlseguro/nullif(nfivl,0)*100) as perc_seguro, (nfivloutros/nullif(nfivl,0)*100) as perc_outros, "
        "(nfivloutrasdesp/nullif(nfivl,0)*100) as perc_outrasdesp, (nfibcpis/nullif(nfivl,0)*100) as perc_bc_pis, "
        "(nfibccofins/nullif(nfivl,0)*100) as perc_bc_cofins "
        "from nf join nfi on nfinfcod = nfcod join opnf on nfopnfcod = opnfcod and opnfnat = 'E' and "
        "nfsta <> 'EX' and opnfcv = 'S' where opnfsta = :0 and opnftopnfcod = :1 and nfiprocod = :2 and "
        "nfiuvecod = :3 and nfparcod = :4 and nfempparcod = :5 order by nfdtemi desc, nfcod desc limit 1");
}

// Collects the items into four parallel lists and lets the database compute and insert the
// suggestions. The inner joins drop an item that has no stock row for the company or no price,
// without an error, so fewer rows than items may be written.
void LancarSugestoesPrecoNota(TDataSet& NFI, int Nota, int Empresa)
{
    // One statement for every item: the book's prices are worked out once, not once an item.
    QStringList sequencias, produtos, embalagens, custos;
    for (NFI.First(); !NFI.Eof(); NFI.Next()) {
        const double base = NFI[u"nfiuvemult"].AsFloat() * NFI[u"nfiqtde"].AsFloat();
        sequencias << QString::number(NFI[u"nfiseq"].AsInteger());
        produtos << QString::number(NFI[u"nfiprocod"].AsInteger());
        embalagens << QString::number(NFI[u"nfiuvecod"].AsInteger());
        // Cost of one base unit: a real cost of 240 for 2 packages of 12 gives 240 / 24 = 10. A
        // zero quantity or multiple gives cost 0 instead of dividing by it. The 17 digits carry
        // the double to the database without loss.
        custos << QString::number(base != 0 ? NFI[u"nficustoreal"].AsFloat() / base : 0.0, 'g', 17);
    }
    NFI.First();
    if (produtos.isEmpty())
        return;
    // Writes a list as PostgreSQL array text, such as {1,2,3}. The comma separates the elements,
    // so the numbers must have a decimal point, which QString::number gives whatever the locale.
    const auto lista = [](const QStringList& l) { return QLatin1Char('{') + l.join(u',') + QLatin1Char('}'); };
    // unnest zips the arrays by position, so the lists must stay of equal length and order. The
    // suggestion keeps the present margin: with a stock cost of 60, a sale price of 100 and fprstp
    // 10, the margin is 100 - (60 + 10) = 30. A new cost of 66 is then divided by 1 - (10 + 30) /
    // 100 = 0.60 and gives 110. Without a present sale price the margin is 0 and the suggestion is
    // the stock's purchase cost.
    ExecutarComando(
        QStringLiteral(
            "insert into nfisugpr ( nfisugprnfcod, nfisugprseq, nfisugprprocod, nfisugpruvecod, "
            "nfisugprcustocompraant, nfisugprstp, nfisugprmargatual, nfisugprvlvendasug, nfisugprvlvendaatual, "
            "nfisugprcustorealant ) select :0, v.seq, v.produto, v.embalagem, estcustocompra, fprstp, round(case when "
            "precovlvendaatual > 0 then 100 - ((estcustocompra/precovlvendaatual * 100) + fprstp) else 0 end,4), "
            "case when precovlvendaatual > 0 then round(case when (1-((fprstp + (100 - ((estcustocompra/"
            "precovlvendaatual * 100) + fprstp)))/100))>0 then v.custo/(1-((fprstp + (100 - "
            "((estcustocompra/precovlvendaatual * 100) + fprstp)))/100)) else 0 end,4) else estcustocompra end, "
            "precovlvendaatual, estcustoreal from unnest(cast(:1 as integer[]), cast(:2 as integer[]), "
            "cast(:3 as integer[]), cast(:4 as numeric[])) as v(seq, produto, embalagem, custo) "
            "join est on estprocod = v.produto and estempparcod = :5 join preco on estprocod=precoprocod and "
            "precolpcod=1 join f_preco(1,null,null,null,null,null,null) on fprprocod = v.produto and "
            "fprembcod = v.embalagem"),
        QVariantList{Nota, lista(sequencias), lista(produtos), lista(embalagens), lista(custos), Empresa});
}

// Company and user come from the session, the rest from the invoice row. The number fills both
// Documento and NotaFiscal, and the launch moment is the row's nfcadhorario. The caller has to add
// Parcelas before the payable can be laid down.
TContaPagarNota ContaPagarNota(const TDataSet& NF, const QVariant& Conta, const QVariant& CentroCusto)
{
    TContaPagarNota c;
    c.Empresa = Sessao().Empresa;
    c.Nota = NF[u"nfcod"].AsInteger();
    c.Parceiro = NF[u"nfparcod"].AsInteger();
    c.Usuario = Sessao().Usuario;
    c.Documento = NF[u"nfnum"].AsString();
    c.Serie = NF[u"nfserie"].AsString();
    c.NotaFiscal = NF[u"nfnum"].AsString();
    c.ContaGerencial = Conta;
    c.CentroCusto = CentroCusto;
    c.Emissao = NF[u"nfdtemi"].AsDateTime();
    c.Lancamento = NF[u"nfcadhorario"].AsDateTime();
    c.Observacao = QStringLiteral("Referente a entrada de Mercadoria");
    c.ObservacaoTitulo = QStringLiteral("Lancamento automatico ref despesas entrada mercadoria");
    c.AguardaAutorizacao = ConfSim(QStringLiteral("confusaautorizacaocpag"));
    return c;
}

namespace {

// Lays down the payable of the current NFOD row. The debt is owed to the document's own supplier
// (nfodforparcod), not to the invoice's party, while Nota still ties it to the invoice. Since
// nfodnfnum is read here, the row must have been stamped first.
void LancarContaPagarDespesaNota(TDatabase& Banco, const TDataSet& NF, const TDataSet& NFOD)
{
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(NFOD[u"nfodopnfcod"].AsInteger(), op);
    if (!op.GeraCPR)
        return;
    TContaPagarNota c;
    c.Empresa = Sessao().Empresa;
    c.Nota = NF[u"nfcod"].AsInteger();
    c.Parceiro = NFOD[u"nfodforparcod"].AsInteger();
    c.Usuario = Sessao().Usuario;
    c.Modelo = QStringLiteral("OD");
    c.Documento = NFOD[u"nfodnum"].AsString();
    c.Serie = NFOD[u"nfodserie"].AsString();
    c.NotaFiscal = NFOD[u"nfodnfnum"].AsString();
    // A code of 0 or less means none, and it is passed as a null value, not as account 0.
    c.ContaGerencial = op.Conta > 0 ? QVariant(op.Conta) : QVariant();
    c.CentroCusto = op.CentroCusto > 0 ? QVariant(op.CentroCusto) : QVariant();
    c.Emissao = NFOD[u"nfoddemi"].AsDateTime();
    c.Lancamento = NF[u"nfcadhorario"].AsDateTime();
    c.Observacao = QStringLiteral("Referente a despesas de entrada de Mercadorias");
    // The title keeps the observation typed for the document and refers to the invoice's number.
    c.ObservacaoTitulo = NFOD[u"nfodobs_1"].AsString();
    c.NotaFiscalPorParcela = true;
    c.Parcelas = {{1, NFOD[u"nfoddvenc"].AsDateTime().date(), NFOD[u"nfodvc"].AsDecimal(), NFOD[u"nfodtccod"].AsInteger()}};
    LancarContaPagarNota(Banco, c);
}

} // namespace

std::vector<TFieldDef> CamposDespesaNota()
{
    std::vector<TFieldDef> campos;
    for (const char* c : {"nfodnfcod", "nfodnfempparcod", "nfodnfnum", "nfodnfserie", "nfodnfparcod", "nfodopnfcod",
                          "nfodforparcod", "nfodnum", "nfodserie", "nfoddemi", "nfoddsai", "nfodbcicms", "nfodvicms",
                          "nfodtccod", "nfodvc", "nfoddvenc", "nfodobs_1", "nfoddlan"})
        campos.emplace_back(c);
    // Looks the columns up by name and not by position, so the list above can be reordered. It
    // runs before the calculated names are added.
    for (TFieldDef& d : campos)
        if (d.FieldName() == QLatin1String("nfodbcicms") || d.FieldName() == QLatin1String("nfodvicms")
            || d.FieldName() == QLatin1String("nfodvc"))
            d.Money();
    for (const char* c : {"OpNFDes", "FornDes", "TCDes"})
        campos.push_back(TFieldDef(c).Calculated(TFieldType::ftString, 40));
    return campos;
}

void DescreverDespesaNota(TDataSet& NFOD)
{
    // Three subselects in one select without a table, so a row comes back whichever codes exist;
    // an unknown code blanks its own name and leaves the other two. The order of the subselects is
    // the order in which the values are read below.
    const QVariantList r = AbrirConsultaValor(QStringLiteral("Select (Select opnfdes from opnf where opnfcod=:0),"
                                                             "(Select pardes from par where parcod=:1),(Select tcdes "
                                                             "from tc where tccod=:2)"),
                                              QVariantList{NFOD[u"nfodopnfcod"].AsInteger(),
                                                           NFOD[u"nfodforparcod"].AsInteger(),
                                                           NFOD[u"nfodtccod"].AsInteger()})
                               .toList();
    NFOD[u"OpNFDes"].SetAsString(r.value(0).toString());
    NFOD[u"FornDes"].SetAsString(r.value(1).toString());
    NFOD[u"TCDes"].SetAsString(r.value(2).toString());
}

// Does nothing when the data set is closed or empty. Otherwise it leaves the cursor past the last
// row. A failure part way leaves the rows before it already posted in the data set, and it is for
// the caller's transaction to undo their payables.
void GravarDespesasNota(TDatabase& Banco, const TDataSet& NF, TDataSet& NFOD)
{
    if (!NFOD.Active() || NFOD.IsEmpty())
        return;
    for (NFOD.First(); !NFOD.Eof(); NFOD.Next()) {
        NFOD.Edit();
        NFOD[u"nfodnfnum"].SetValue(NF[u"nfnum"].Value());
        NFOD[u"nfodnfserie"].SetValue(NF[u"nfserie"].Value());
        NFOD[u"nfodnfparcod"].SetValue(NF[u"nfparcod"].Value());
        NFOD[u"nfodnfcod"].SetValue(NF[u"nfcod"].Value());
        // The stamp is posted before the payable is laid down, because the payable takes its
        // invoice number from this row.
        NFOD.Post();
        LancarContaPagarDespesaNota(Banco, NF, NFOD);
    }
}

// Just asks; deleting is left to the caller. Any status other than "NA" counts as released.
bool ConfirmarExclusaoNotaEntrada(const QString& Status)
{
    if (Status == QLatin1String("NA"))
        return MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"), tmConfirmacao) == mrYes;
    // A user without a row in fun gives 0 here and is refused like any other function.
    const int funcao =
        AbrirConsultaValor(QStringLiteral("select funfunccod from fun where funparcod=:0"), Sessao().Usuario).toInt();
    if (funcao != 1 && funcao != 16) {
        MostrarMensagem(QStringLiteral("Esta Nota Fiscal já foi atualizada!"), tmAdvertencia);
        return false;
    }
    return MostrarMensagem(QStringLiteral("Nota já atualizada!\r\nTem certeza que deseja excluir esta nota fiscal?"),
                           tmConfirmacao)
           == mrYes;
}

// The number is the key within the data set: writing installment 2 again replaces its type, value
// and due date and adds no second row. The key is set on the new row alone, and the other columns
// in both cases. A value of 33.333 is stored as 33.33.
void GravarParcelaNotaEntrada(TDataSet& NFPg, int Numero, int TipoCobranca, double Valor, const QDate& Vencimento)
{
    if (NFPg.Locate(QStringLiteral("nfpgcod"), Numero))
        NFPg.Edit();
    else {
        NFPg.Append();
        NFPg[u"nfpgcod"].SetAsInteger(Numero);
    }
    NFPg[u"nfpgtccod"].SetAsInteger(TipoCobranca);
    NFPg[u"nfpgv"].SetAsFloat(ArredondarValor(Valor, 2));
    NFPg[u"nfpgdvenc"].SetValue(Vencimento);
    NFPg.Post();
}

} // namespace tavoren
