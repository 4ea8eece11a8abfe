/*
 * Carries an import invoice from an empty header to a numbered entry, and takes an entry back out
 * again. The state is the data module's open datasets (header, items, expenses, installments) and
 * its loaded operation, whose type and status decide which steps run. A new or reopened header is
 * filled from the declaration, its items are completed on screen, and the save then validates,
 * numbers, posts, moves stock and creates the payable inside one transaction. Deletion runs the
 * opposite stock moves and marks the invoice. Many methods move the item cursor and most put it
 * back on the first row.
 */
#include "UnServicoNFImportacao.h"

#include "UnDMImportacao.h"

#include "config/UnModeloConfig.h"
#include "finance/services/UnTitulosContaPagar.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "goods/services/UnConferenciaNotaEntrada.h"
#include "invoicing/returns/UnDevolucaoCliente.h"
#include "products/policies/UnPoliticaCusto.h"
#include "purchasing/UnNotaImportacao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace tavoren {

namespace {

// The way out for a broken rule. Inside a transaction the exception also leaves the transaction's
// function, so the steps already done are not kept. The text travels as UTF-8 and reaches the
// clerk as written, which is why the messages here are full sentences.
[[noreturn]] void Recusar(const QString& mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

// Rounds before formatting, so a message shows the same cents the comparison used: 1234.567 is
// both compared and shown as 1234.57.
QString Dinheiro(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), ArredondarValor(v, 2));
}

// An exact, case-sensitive match: "GC" is found in {"G", "GC"}, while "g" or an empty text is not.
bool Em(const QString& v, std::initializer_list<const char*> lista)
{
    return std::any_of(lista.begin(), lista.end(), [&](const char* c) { return v == QLatin1String(c); });
}

// A multiplier of zero or less counts as 1, so a quantity never vanishes through it: 10 packages
// of 12 are 120 base units, and 10 with no multiplier stay 10.
double Multiplicador(const TDataSet& i)
{
    return i[u"nfiuvemult"].AsFloat() > 0 ? i[u"nfiuvemult"].AsFloat() : 1;
}

} // namespace

// The title is more than a caption: it is written as the routine's name on the stock and batch
// moves. The data module is used without a null test, so it has to exist before any method is
// called and outlast this object.
TServicoNFImportacao::TServicoNFImportacao(const QString& Titulo, TDMImportacao* DM) : m_titulo(Titulo), m_dm(DM) {}

// Leaves the header in insert state with empty details. Whatever was being typed is dropped
// without a question, so the caller has to ask first if that matters.
void TServicoNFImportacao::Novo()
{
    TQuery& nf = m_dm->QNF;
    if (!nf.Active())
        nf.Open(0);
    // A pending edit is cancelled before the close, so that it is discarded and cannot be carried
    // into the new invoice.
    if (nf.IsEditing())
        nf.Cancel();
    // The details of no invoice, empty, to be typed into.
    nf.Close();
    nf.Open(0);
    // Called by hand so that the details follow the reopened header before the new record is
    // appended.
    m_dm->QNFAfterScroll(nf);
    nf.Append();
}

// Does nothing without an open, non-empty header, or when it is already being edited, so a second
// call does no harm.
void TServicoNFImportacao::Alterar()
{
    TQuery& nf = m_dm->QNF;
    if (!nf.Active() || nf.IsEmpty() || nf.IsEditing())
        return;
    // The number is given by the save, so one above zero means stock and payables may already have
    // been written from this invoice.
    if (nf[u"nfnum"].AsInteger() > 0)
        Recusar(QStringLiteral("Não é possível alterar essa Nota Fiscal"));
    // The operation is loaded before editing starts, because its type and status steer the later
    // steps.
    m_dm->CarregarOperacao();
    nf.Edit();
}

// Finds the company's most recent own-issue entry still without a number, which is an invoice
// begun and not saved. One marked as being edited by an active session is left out, so another
// clerk's open work is not offered. With none found the empty answer converts to 0.
int TServicoNFImportacao::NotaPendente(int Empresa)
{
    return AbrirConsultaValor(QStringLiteral("select nfcod from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'E' and "
                                             "nfsta <> 'EX' where nfnum = 0 and nftipoemissao = 'P' and nfempparcod = :0 "
                                             "and not f_marca_ativa(nfusuparcodalterando, nfsessaoalterando) "
                                             "order by nfcadhorario desc limit 1"),
                              Empresa)
        .toInt();
}

// Zero or a negative code is ignored, so the result of NotaPendente can be passed on unchecked.
void TServicoNFImportacao::DescartarNota(int Nota)
{
    if (Nota <= 0)
        return;
    // Header, items, expense documents, installments and suggestions go together or not at all: a payable already
    // moved refuses the whole discard (its titles are money).
    TControleTransacao::Executar(&Nota, [&] {
        // The commands run on the transaction's own connection; on another one they would not be
        // undone with the rest.
        TDatabase& banco = TControleTransacao::ObterDatabase();
        const int empresa = AbrirConsultaValor(banco, QStringLiteral("select nfempparcod from nf where nfcod = :0"), Nota)
                                .toInt();
        // The payable goes first, while the invoice and its expense documents are still there to
        // lead to it.
        ExcluirContasPagarNota(banco, empresa, Nota);
        // The detail rows are removed before the header they point at, and the header only while
        // it has no number.
        for (const char* sql : {"delete from nfisugpr where nfisugprnfcod = :0", "delete from nfod where nfodnfcod = :0",
                                "delete from nfe where nfenfcod = :0", "delete from nfi where nfinfcod = :0",
                                "delete from nf where nfcod = :0 and nfnum = 0"})
            ExecutarComando(banco, QString::fromLatin1(sql), Nota);
    });
}

// Refuses a declaration file that another invoice already used, and otherwise notes its name on
// the header. The header must be in edit state, since the field is written here.
void TServicoNFImportacao::ValidarArquivoXML(const QString& Arquivo)
{
    // Only the name counts, without the folder: the same name from another folder is refused, and
    // a renamed copy of the same file is not recognised.
    const QString nome = QFileInfo(Arquivo).fileName();
    // The two columns come back as a list. When no invoice matches, the list is empty, its first
    // value reads as 0 and the file is accepted. Invoices marked EX are not searched, so deleting
    // an invoice frees its file for a new one.
    const QVariantList usada =
        AbrirConsultaValor(QStringLiteral("select nfcod,nfnum from nf where nfarquivoxml = :0 and nfsta <> 'EX' "), nome)
            .toList();
    if (usada.value(0).toInt() > 0)
        Recusar(QStringLiteral("O arquivo: \"") + nome + QStringLiteral("\" já foi utilizado na nota fiscal número: ") +
                usada.value(1).toString());
    m_dm->QNF[u"nfarquivoxml"].SetAsString(nome);
}

// Turns each product of each addition into one posted item, adds up what was written and puts the
// sums on the header, which must already be in edit state. The supplier is copied from the header,
// so it has to be chosen beforehand. The items are appended to whatever the dataset holds, and
// numbering starts from 1 again. The result is the number of items; a declaration without products
// gives 0 and zero totals.
int TServicoNFImportacao::CarregarItensDeclaracao(const TNotaFiscal& Declaracao, const QString& CSTPisCofins)
{
    TQuery& nf = m_dm->QNF;
    TQuery& i = m_dm->QNFI;
    const QDateTime agora = ObterDataHoraServidor();
    const int usuario = Sessao().Usuario;
    // The header's totals are the items' as written, so that each equals its items' sum to the cent.
    double produtos = 0, base = 0, icms = 0, ipi = 0, outras = 0;
    int sequencia = 0;
    for (int a = 0; a < Declaracao.Adicoes.Count(); ++a) {
        const TAdicao& adicao = Declaracao.Adicoes.GetItem(a);
        for (int g = 0; g < adicao.Produtos.Count(); ++g) {
            const TProduto& p = adicao.Produtos.GetItem(g);
            // The item's value is rounded to cents while the unit cost is kept as given: 3 units
            // at 0.3333 make 0.9999, written as 1.00 with a unit cost of 0.3333.
            const double valor = ArredondarValor(p.CustoUnitario * p.Quantidade, 2);
            i.Append();
            i[u"nficadusuparcod"].SetAsInteger(usuario);
            i[u"nfialtusuparcod"].SetAsInteger(usuario);
            i[u"nficadhorario"].SetAsDateTime(agora);
            i[u"nfialthorario"].SetAsDateTime(agora);
            // The sequence runs on across additions: two products in the first and one in the
            // second become 1, 2 and 3.
            i[u"nfiseq"].SetAsInteger(++sequencia);
            // Zero stands for "no product yet". ValidarGravacao refuses the invoice while any item
            // keeps it.
            i[u"nfiprocod"].SetAsInteger(0);
            i[u"nfiuvecod"].SetAsInteger(0);
            // Only the first 254 characters of the declaration's description are kept.
            i[u"prodes"].SetAsString(p.Descricao.left(254));
            i[u"nfiqtde"].SetAsFloat(p.Quantidade);
            i[u"nfivl"].SetAsFloat(valor);
            i[u"nfivlunit"].SetAsFloat(p.CustoUnitario);
            i[u"nfivltabunit"].SetAsFloat(p.CustoUnitario);
            for (const char16_t* c : {u"nfivldespnrat", u"nfivlisento", u"nfivloutros"})
                i[c].SetAsFloat(0);
            i[u"nfiforparcod"].SetValue(nf[u"nfparcod"].Value());
            i[u"nfialiqicms"].SetAsFloat(p.ICMS.Aliquota);
            i[u"nfibcicms"].SetAsFloat(ArredondarValor(p.ICMS.Base, 2));
            i[u"nfivlicms"].SetAsFloat(p.ICMS.Valor);
            i[u"nfialiqipi"].SetAsFloat(p.IPI.Aliquota);
            i[u"nfivlipi"].SetAsFloat(p.IPI.Valor);
            // The IPI base is the item's goods value, not a figure read from the declaration.
            i[u"nfibcipi"].SetAsFloat(valor);
            // The declaration has one base for PIS and COFINS; it is written to both fields.
            i[u"nfibcpis"].SetAsFloat(p.PisCofins.Base);
            i[u"nfialiqpis"].SetAsFloat(p.PisCofins.AliquotaPis);
            i[u"nfivlpis"].SetAsFloat(p.PisCofins.ValorPis);
            i[u"nfibccofins"].SetAsFloat(p.PisCofins.Base);
            i[u"nfialiqcofins"].SetAsFloat(p.PisCofins.AliquotaCofins);
            i[u"nfivlcofins"].SetAsFloat(p.PisCofins.ValorCofins);
            i[u"nfiimpbcii"].SetAsFloat(p.ImpostoImportacao.Base);
            i[u"nfiimpaliqii"].SetAsFloat(p.ImpostoImportacao.Aliquota);
            i[u"nfiimpvlii"].SetAsFloat(p.ImpostoImportacao.Valor);
            i[u"nfivloutrasdesp"].SetAsFloat(ArredondarValor(p.OutrasDespesas, 2));
            i[u"nfiimpvlsiscomex"].SetAsFloat(p.ValorSiscomex);
            i[u"nficstpiscofinscod"].SetAsString(CSTPisCofins);
            // Cut to 12 characters, the same limit the screen sets on its declaration number edit.
            i[u"nfiimpdecimportnum"].SetAsString(adicao.NumeroDI.left(12));
            i[u"nfiimpnumadicao"].SetAsString(adicao.NumeroAdicao);
            // Without a valid registration date the field is left unset. With one, the invalid
            // QTime makes Qt use midnight.
            if (Declaracao.DataRegistro.isValid())
                i[u"nfiimpdecimportdt"].SetAsDateTime(QDateTime(Declaracao.DataRegistro, QTime()));
            // What the ICMS base holds beyond goods, IPI and other expenses. With a base of
            // 1500.00, goods of 1000.00, IPI of 100.00 and other expenses of 150.00, the remainder
            // is 250.00. The base and the other expenses are read back from the record, so both
            // must be assigned above this line.
            i[u"nfivloutrasdespforn"].SetAsFloat(ArredondarValor(
                i[u"nfibcicms"].AsFloat() - (valor + p.IPI.Valor + i[u"nfivloutrasdesp"].AsFloat()), 2));
            i.Post();
            produtos += valor;
            base += i[u"nfibcicms"].AsFloat();
            icms += p.ICMS.Valor;
            ipi += p.IPI.Valor;
            outras += i[u"nfivloutrasdesp"].AsFloat();
        }
    }
    nf[u"nfpesoliq"].SetAsFloat(Declaracao.PesoLiquido);
    nf[u"nfpesobruto"].SetAsFloat(Declaracao.PesoBruto);
    nf[u"nfvlpro"].SetAsFloat(ArredondarValor(produtos, 2));
    nf[u"nfbcicms"].SetAsFloat(ArredondarValor(base, 2));
    nf[u"nfvlicms"].SetAsFloat(ArredondarValor(icms, 2));
    nf[u"nfvlipi"].SetAsFloat(ArredondarValor(ipi, 2));
    nf[u"nfvloutrasdesp"].SetAsFloat(ArredondarValor(outras, 2));
    // The invoice's value: its ICMS base when there is one, else its parts.
    const double b = nf[u"nfbcicms"].AsFloat();
    nf[u"nfvl"].SetAsFloat(b > 0 ? b : ArredondarValor(produtos + outras + ipi + icms, 2));
    // Back to the first item, so the screen does not stay on the last one appended.
    i.First();
    return sequencia;
}

// ---- the save -------------------------------------------------------------------------------------------------------

void TServicoNFImportacao::ValidarGravacao(const QDateTime& Agora)
{
    // Stops at the first rule broken, by exception, before a number is taken or anything is
    // written. It is not a pure check: it fills the exit date, rewrites an adjustment's totals,
    // finds the supervisor field of a return and sets the issue type. The header must therefore be
    // in edit state, and the operation loaded.
    TQuery& nf = m_dm->QNF;
    TQuery& itens = m_dm->QNFI;
    const RegistroOperacaoFiscal& op = m_dm->Operacao;
    ValidarCamposObrigatorios(nf);
    // Installments are demanded only when the operation creates a payable; a dataset never opened
    // counts as none.
    if (op.GeraCPR && (!m_dm->QCPRPg.Active() || m_dm->QCPRPg.IsEmpty()))
        Recusar(QStringLiteral("Informe as condições de pagamento."));
    // An empty exit date is the emission's.
    if (nf[u"nfdtsai"].IsNull())
        nf[u"nfdtsai"].SetValue(nf[u"nfdtemi"].Value());
    // Read after the default above, so an invoice without an exit date compares equal dates and
    // passes. Both values carry a time, so two moments of one day are still told apart.
    const QDateTime emissao = nf[u"nfdtemi"].AsDateTime(), saida = nf[u"nfdtsai"].AsDateTime();
    if (saida < emissao)
        Recusar(QStringLiteral("Data de emissão não pode ser posterior à data de saída."));
    if (emissao > Agora)
        Recusar(QStringLiteral("Data de emissão não pode ser posterior à data atual."));
    if (saida > Agora)
        Recusar(QStringLiteral("A data de saída não pode ser posterior à data atual."));
    // Volume data made of blanks counts as missing. This exception carries the field itself along
    // with the message, which Recusar cannot do.
    for (const auto& [campo, mensagem] :
         {std::pair{u"nfvol", "Informe a Qtde do volume"}, std::pair{u"nfespecievolume", "Informe a espécie do volume"},
          std::pair{u"nfnumeracaovolume", "Informe a numeração do volume"}})
        if (nf[campo].IsNull() || nf[campo].AsString().trimmed().isEmpty())
            throw TExcecaoDataSet(QString::fromUtf8(mensagem), &nf[campo]);
    // An item the declaration gave without product cannot enter stock: it is named, so that it can be completed.
    for (itens.First(); !itens.Eof(); itens.Next())
        if (itens[u"nfiprocod"].AsInteger() <= 0) {
            // The text is built before First() moves the cursor, for afterwards the fields would
            // belong to the first item. Sequence 3 gives "3 - " and the description.
            const QString item = QString::number(itens[u"nfiseq"].AsInteger()) + QStringLiteral(" - ") +
                                 itens[u"prodes"].AsString().trimmed();
            itens.First();
            Recusar(QStringLiteral("O item ") + item +
                    QStringLiteral(" não tem produto. Complete-o (duplo clique no item) antes de gravar."));
        }
    itens.First();
    // Documents apportioned by hand against the items' non-apportioned expenses.
    double naoRateadas = 0, porItem = 0;
    // Both sides have to agree to the cent. Items holding 30.00 and 20.00 need expense documents
    // of apportionment type P that add up to 50.00; with neither, 0 equals 0 and the check passes.
    for (itens.First(); !itens.Eof(); itens.Next())
        naoRateadas += itens[u"nfivldespnrat"].AsFloat();
    itens.First();
    TQuery& od = m_dm->QNFOD;
    // An expense dataset that is not open counts as no documents, so the items may then hold no
    // such expense either.
    if (od.Active())
        for (od.First(); !od.Eof(); od.Next())
            if (AbrirConsultaValor(QStringLiteral("select opnftrat from opnf where opnfcod = :0"),
                                   od[u"nfodopnfcod"].AsInteger())
                    .toString()
                    .trimmed() == QLatin1String("P"))
                porItem += od[u"nfodvc"].AsFloat();
    // Rounded before comparing, because sums of doubles can differ far below a cent though the
    // typed amounts agree.
    if (ArredondarValor(naoRateadas, 2) != ArredondarValor(porItem, 2))
        Recusar(QStringLiteral("Erro no lançamento das despesas não rateadas.\r\nValor Despesas dos Itens:") +
                Dinheiro(naoRateadas) + QStringLiteral("\r\nValor Despesas Lançado  :") + Dinheiro(porItem));
    if (op.GeraCPR) {
        // Each installment is rounded before it is added. For an invoice of 1000.00, 333.33 +
        // 333.33 + 333.34 passes, while three times 333.33 gives 999.99 and is refused.
        double parcelas = 0;
        TQuery& pg = m_dm->QCPRPg;
        for (pg.First(); !pg.Eof(); pg.Next())
            parcelas += ArredondarValor(pg[u"cprpgv"].AsFloat(), 2);
        pg.First();
        if (ArredondarValor(parcelas, 2) != ArredondarValor(nf[u"nfvl"].AsFloat(), 2))
            Recusar(QStringLiteral("O valor total das parcelas não confere com o valor total da nota fiscal."));
    }
    // Compares the header as typed with its items, so it has to run before the adjustment branch
    // below zeroes header taxes.
    ValidarTotaisCabecalho();
    // For goods entries with freight F, looks for an expense document whose operation is of type
    // CT and stops at the first one.
    if (Em(op.Status, {"G", "GC"}) && nf[u"nftipofrete"].AsString() == QLatin1String("F")) {
        bool conhecimento = false;
        if (od.Active())
            for (od.First(); !od.Eof() && !conhecimento; od.Next())
                conhecimento = AbrirConsultaValor(QStringLiteral("select opnftopnfcod from opnf where opnfcod = :0"),
                                                  od[u"nfodopnfcod"].AsInteger())
                                   .toString()
                                   .trimmed() == QLatin1String("CT");
        // The company's setting is read only when no such document was found; any value other than
        // S lets the invoice pass without one.
        if (!conhecimento && AbrirConsultaValor(QStringLiteral("select conf_critica_tfrete from conf where "
                                                               "confempparcod=:0"),
                                                Sessao().Empresa)
                                     .toString()
                                     .trimmed() == QLatin1String("S"))
            Recusar(QStringLiteral("Lance a despesa com o frete!"));
    }
    // An adjustment takes its value from the items alone: items of 40.00 and 60.00 make both the
    // goods and the invoice 100.00. Its dates become the server's current time, whatever was
    // typed, and the taxes and expenses listed here are zeroed.
    if (op.Tipo == QLatin1String("AJ")) {
        double soma = 0;
        for (itens.First(); !itens.Eof(); itens.Next())
            soma += itens[u"nfivl"].AsFloat();
        itens.First();
        nf[u"nfdtemi"].SetAsDateTime(ObterDataHoraServidor());
        nf[u"nfdtsai"].SetValue(nf[u"nfdtemi"].Value());
        nf[u"nfvlpro"].SetAsFloat(soma);
        nf[u"nfvl"].SetAsFloat(soma);
        for (const char16_t* c : {u"nfbcicms", u"nfvlicms", u"nfbcicmsst", u"nfvlicmsst", u"nfvlfrete", u"nfvlseguro",
                                  u"nfvldesc", u"nfvloutrasdesp", u"nfvlipi"})
            nf[c].SetAsFloat(0);
    }
    if (op.Tipo == QLatin1String("DC"))
        nf[u"nfsupparcod"].SetValue(
            AbrirConsultaValor(QStringLiteral("select rcasupparcod from rca where rcaparcod = :0"), nf[u"nfrcaparcod"].Value()));
    // This mark is what NotaPendente searches for and what makes Excluir refuse the invoice.
    nf[u"nftipoemissao"].SetAsString(QStringLiteral("P"));
}

void TServicoNFImportacao::ValidarTotaisCabecalho()
{
    // Each pair names a header total and the item field it is held against: an IPI of 100.00 on
    // the header goes with items of 60.00 and 40.00. A further header total is checked only once
    // its pair is added here.
    ValidarTotaisCabecalhoNota(m_dm->QNF, m_dm->QNFI,
                               {{"nfvlpro", "nfivl"}, {"nfbcicms", "nfibcicms"}, {"nfvlicms", "nfivlicms"},
                                {"nfbcicmsst", "nfibcicmsst"}, {"nfvlicmsst", "nfivlicmsst"}, {"nfvlfrete", "nfivlfrete"},
                                {"nfvlseguro", "nfivlseguro"}, {"nfvldesc", "nfivldesc"}, {"nfvlipi", "nfivlipi"},
                                {"nfvlisento", "nfivlisento"}},
                               true);
}

// The steps depend on each other. The number comes before the header's post, the post before the
// items are prepared, the header is written before the items, and the stock and last-entry updates
// read costs that the preparation has set. An exception from any of them undoes the whole
// transaction, restores the typed state and goes on to the caller. An account or cost centre of
// zero or less means none.
void TServicoNFImportacao::Gravar(int Conta, int CentroCusto)
{
    TQuery& nf = m_dm->QNF;
    // Without an edit in progress this returns silently, so a normal return does not prove that
    // something was saved.
    if (!nf.IsEditing())
        return;
    // An item still being typed is posted first, so that the checks, which walk through the items,
    // count it.
    if (m_dm->QNFI.IsEditing())
        m_dm->QNFI.Post();
    // The operation decides which checks apply, so it is loaded before the validation.
    m_dm->CarregarOperacao();
    const QDateTime agora = QDateTime::currentDateTime();
    // Kept for the failure path, because the numbering overwrites the typed series.
    const QVariant serieDigitada = nf[u"nfserie"].Value();
    ValidarGravacao(agora);
    const int empresa = nf[u"nfempparcod"].AsInteger();
    try {
        TControleTransacao::Executar(this, [&] {
            TDatabase& banco = TControleTransacao::ObterDatabase();
            // The number inside the save: a rollback gives it back, so a failed save takes none.
            const NumeracaoLayoutNota seq = ProximoNumeroLayoutNota(banco, empresa, nf[u"nfopnfcod"].AsInteger());
            // No number means the operation has no print layout. Refusing here, inside the
            // transaction, undoes what the numbering did.
            if (seq.Numero <= 0)
                Recusar(QStringLiteral("Layout de impressão não informado na operação."));
            nf[u"nfnum"].SetAsInteger(seq.Numero);
            nf[u"nfserie"].SetAsString(seq.Serie);
            // Without ICMS the header keeps no base. PrepararItens applies the same rule to each
            // item.
            if (nf[u"nfvlicms"].AsFloat() <= 0)
                nf[u"nfbcicms"].SetAsFloat(0);
            // Posting spreads freight and insurance over the items, so it must come before the
            // item costs are calculated.
            nf.Post();
            PrepararItens();
            nf.ApplyUpdates();
            m_dm->QNFI.ApplyUpdates();
            LancarEstoqueItens();
            GravarDespesas();
            m_dm->GravarNFe();
            m_dm->QNFE.ApplyUpdates();
            // The payable is made after the number is set and the expense documents are written.
            GerarParcelasPagar(Conta, CentroCusto);
            // Only a return credits the invoice it refers to, by the value of this one.
            if (m_dm->Operacao.Tipo == QLatin1String("DC"))
                CreditarDevolucaoNota(banco, nf[u"nfdevolnfcod"].AsInteger(), nf[u"nfvl"].AsFloat());
            LancarSugestoesPrecoNota(m_dm->QNFI, nf[u"nfcod"].AsInteger(), empresa);
        });
    } catch (...) {
        // Nothing was written: the invoice goes back to the clerk as typed, without the number it did not keep.
        if (nf.Active() && !nf.IsEditing())
            nf.RetomarEdicao();
        if (nf.IsEditing()) {
            nf[u"nfnum"].SetAsInteger(0);
            nf[u"nfserie"].SetValue(serieDigitada);
        }
        // Rethrown unchanged, so the caller still gets the original message, and the field where
        // one was attached.
        throw;
    }
    // The pending changes are dropped only after the transaction has succeeded. Done inside it, a
    // later failure would leave nothing to save again.
    for (TQuery* q : {&m_dm->QNF, &m_dm->QNFI, &m_dm->QNFOD, &m_dm->QNFE})
        q->CommitUpdates();
    // The installments were written as titles by GerarParcelasPagar and not through this dataset,
    // so its pending rows are discarded.
    m_dm->QCPRPg.CancelUpdates();
    // The code is read before the close, when the record is still there; the reopening then shows
    // what was stored.
    const int nota = nf[u"nfcod"].AsInteger();
    nf.Close();
    nf.Open(nota);
    m_dm->QNFAfterScroll(nf);
}

void TServicoNFImportacao::PrepararItens()
{
    // Completes each item with the header's keys, number and series and with its costs. It runs
    // after the header is posted with its new number, or the items would carry the old one.
    TQuery& nf = m_dm->QNF;
    TQuery& i = m_dm->QNFI;
    const int nota = nf[u"nfcod"].AsInteger();
    // Freight and insurance were spread over the items by the header's post.
    for (i.First(); !i.Eof(); i.Next()) {
        i.Edit();
        i[u"nfinfcod"].SetAsInteger(nota);
        i[u"nfinfnum"].SetValue(nf[u"nfnum"].Value());
        i[u"nfinfserie"].SetValue(nf[u"nfserie"].Value());
        i[u"nfinfempparcod"].SetValue(nf[u"nfempparcod"].Value());
        i[u"nfinfparcod"].SetValue(nf[u"nfparcod"].Value());
        // The purchase cost is the item's whole value, not a unit cost; GravarUltimasEntradas
        // divides it by the quantity.
        i[u"nficustocompra"].SetValue(i[u"nfivl"].Value());
        // The calculation is handed the header and item data sources, so it runs while the cursor
        // stands on this item. Its result serves both as the real cost and as the basis of the
        // suggested sale price.
        const double custo =
            CalcularCustoItemNota(&m_dm->DsNF, &m_dm->DsNFI, nota, i[u"nfiprocod"].AsInteger(), QLatin1Char('R')).toDouble();
        i[u"nficustoreal"].SetAsFloat(custo);
        i[u"nfivlvensug"].SetAsFloat(custo);
        if (i[u"nfivlicms"].AsFloat() <= 0)
            i[u"nfibcicms"].SetAsFloat(0);
        i.Post();
    }
    i.First();
}

// The current item's stock line, into stock or back out of it.
TEntradaEstoqueNota TServicoNFImportacao::LinhaEstoque(const QString& Direcao, const QString& Historico,
                                                       const QString& TipoOrigem) const
{
    // Reads the item under the cursor, so callers walk the items and call it once for each. The
    // blocked quantity is left for them to set, since entry and deletion decide it differently.
    const TDataSet& nf = m_dm->QNF;
    const TDataSet& i = m_dm->QNFI;
    TEntradaEstoqueNota e;
    e.Empresa = nf[u"nfempparcod"].AsInteger();
    e.Produto = i[u"nfiprocod"].AsInteger();
    e.Embalagem = i[u"nfiuvecod"].AsInteger();
    e.DescricaoEmbalagem = i[u"nfiuvedes"].AsString();
    e.Unidade = i[u"nfiuveun"].AsString();
    e.Multiplicador = Multiplicador(i);
    e.Quantidade = i[u"nfiqtde"].AsFloat();
    e.Direcao = Direcao;
    e.StatusOperacao = m_dm->Operacao.Status;
    e.Rotina = m_titulo;
    e.Historico = Historico;
    e.TipoOrigem = TipoOrigem;
    e.Documento = nf[u"nfnum"].AsInteger();
    e.Usuario = Sessao().Usuario;
    e.Parceiro = nf[u"nfparcod"].AsInteger();
    e.Operacao = nf[u"nfopnfcod"].AsInteger();
    return e;
}

void TServicoNFImportacao::LancarEstoqueItens()
{
    const RegistroOperacaoFiscal& op = m_dm->Operacao;
    // An operation of type EF moves no stock here and so leaves the products' last entry untouched
    // as well.
    if (op.Tipo == QLatin1String("EF"))
        return;
    TQuery& nf = m_dm->QNF;
    TQuery& i = m_dm->QNFI;
    const int empresa = nf[u"nfempparcod"].AsInteger();
    QList<TEntradaEstoqueNota> linhas;
    QList<int> produtos;
    for (i.First(); !i.Eof(); i.Next()) {
        // An operation without a nature is taken as an entry, E.
        TEntradaEstoqueNota e = LinhaEstoque(op.Natureza.isEmpty() ? QStringLiteral("E") : op.Natureza,
                                             QStringLiteral("LANCAMENTO ENTRADA DE MERCADORIA"),
                                             QStringLiteral("ENTRADA MERCADORIA"));
        // The goods wait blocked until the entry is released on the entry update.
        if (BloqueiaEntradaAteLiberacao(op.Status, op.Tipo))
            e.QuantidadeBloqueada = e.Quantidade;
        linhas << e;
        produtos << e.Produto;
    }
    i.First();
    TDatabase& banco = TControleTransacao::ObterDatabase();
    // The products' stock rows in product order, as every stock function takes them.
    TravarEstoqueProdutos(banco, empresa, produtos);
    // The stable sort keeps two items of one product in invoice order: products 9, 5, 9 become 5,
    // 9, 9 with the first 9 still ahead of the second.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const TEntradaEstoqueNota& a, const TEntradaEstoqueNota& b) { return a.Produto < b.Produto; });
    EntrarEstoqueNotas(banco, linhas);
    // The last-entry updates change existing stock rows and create none, so they follow the stock
    // entry.
    GravarUltimasEntradas();
    CorrigirEstoqueBloqueado(banco, empresa, produtos);
}

// Each product's last entry from its item, per base unit, bound; a product on two items keeps the later one's.
void TServicoNFImportacao::GravarUltimasEntradas()
{
    // Two independent conditions. A goods entry, status G or GC and not type AJ or PA, records
    // date, number, supplier and quantity; an operation with CV records values and costs. Either
    // may apply alone, and with neither the items are not walked.
    const RegistroOperacaoFiscal& op = m_dm->Operacao;
    const bool entrada = Em(op.Status, {"G", "GC"}) && !Em(op.Tipo, {"AJ", "PA"});
    if (!entrada && !op.CV)
        return;
    TQuery& nf = m_dm->QNF;
    TQuery& i = m_dm->QNFI;
    for (i.First(); !i.Eof(); i.Next()) {
        // The quantity in base units divides the amounts below: 10 boxes of 12 worth 600.00 give
        // 120 units at 5.00 each. A zero quantity skips the item and so avoids the division.
        const double q = i[u"nfiqtde"].AsFloat() * Multiplicador(i);
        if (q == 0)
            continue;
        const int produto = i[u"nfiprocod"].AsInteger(), empresa = nf[u"nfempparcod"].AsInteger();
        TDatabase& banco = TControleTransacao::ObterDatabase();
        // The date recorded is the day of the save, not the invoice's emission date.
        if (entrada)
            ExecutarComando(banco,
                            QStringLiteral("update est set estdtultentr = :0, estnfultentr = :1, estforparcodultentr = "
                                           ":2, estserieultentr = :3, estqtdeultentr = :4 where estprocod = :5 and "
                                           "estempparcod = :6"),
                            QVariantList{QDate::currentDate(), nf[u"nfnum"].AsInteger(), nf[u"nfparcod"].AsInteger(),
                                         nf[u"nfserie"].AsString(), q, produto, empresa});
        if (!op.CV)
            continue;
        const auto f = [&](const char16_t* c) { return i[c].AsFloat(); };
        // The values are bound by position, so a column added to the text needs its value at the
        // same place in the list. Amounts are divided by the quantity, rates are not: PIS at 2.10
        // and COFINS at 9.65 are stored as 11.75. Other expenses, non-apportioned expenses and
        // insurance share one column.
        ExecutarComando(
            banco,
            QStringLiteral("update est set estvlnfultentr = :0, estvlfreteultentr = :1, estvldescultentr = :2, "
                           "estperccredipiultentr = :3, estvlipiultentr = :4, estvlstultentr = :5, "
                           "estvloutrosdespfornultentr = :6, estvloutrosultentr = :7, estcustocompra = :8, "
                           "estperccredicmsultentr = :9, estvlcredicmsultentr = :10, estperccredpiscofinsultentr = :11, "
                           "estvlcredpiscofinsultentr = :12, estcustoreal = :13, estvlcredipiultentr = :14 where "
                           "estprocod = :15 and estempparcod = :16"),
            QVariantList{f(u"nfivl") / q, f(u"nfivlfrete") / q, f(u"nfivldesc") / q, f(u"nfialiqipi"),
                         f(u"nfivlipi") / q, f(u"nfivlicmsst") / q, f(u"nfivloutrasdespforn") / q,
                         (f(u"nfivloutrasdesp") + f(u"nfivldespnrat") + f(u"nfivlseguro")) / q, f(u"nficustocompra") / q,
                         f(u"nfialiqicms"), f(u"nfivlicms") / q, f(u"nfialiqpis") + f(u"nfialiqcofins"),
                         (f(u"nfivlpis") + f(u"nfivlcofins")) / q, f(u"nficustoreal") / q, f(u"nfivlipi") / q, produto,
                         empresa});
    }
    i.First();
}

void TServicoNFImportacao::GravarDespesas()
{
    GravarDespesasNota(TControleTransacao::ObterDatabase(), m_dm->QNF, m_dm->QNFOD);
    // The expense rows are written only when some change is waiting; a dataset never opened is
    // passed over.
    if (m_dm->QNFOD.Active() && m_dm->QNFOD.UpdatesPending())
        m_dm->QNFOD.ApplyUpdates();
}

void TServicoNFImportacao::GerarParcelasPagar(int Conta, int CentroCusto)
{
    // Does nothing when the operation creates no payable or no installment was typed.
    // ValidarGravacao has already refused the case where one is required.
    TQuery& pg = m_dm->QCPRPg;
    if (!m_dm->Operacao.GeraCPR || !pg.Active() || pg.IsEmpty())
        return;
    if (pg.IsEditing())
        pg.Post();
    TQuery& nf = m_dm->QNF;
    // Zero or less becomes a null value, so the payable has no account or cost centre instead of
    // one numbered 0.
    TContaPagarNota c = ContaPagarNota(nf, Conta > 0 ? QVariant(Conta) : QVariant(),
                                       CentroCusto > 0 ? QVariant(CentroCusto) : QVariant());
    // Numbered from 1 in the list's order.
    int numero = 0;
    // The running number replaces the one shown in the list, so after a row is removed the titles
    // still run 1, 2, 3 without a gap. Values are taken as decimals to keep the cents exact.
    for (pg.First(); !pg.Eof(); pg.Next())
        c.Parcelas.append({++numero, pg[u"cprpgdvenc"].AsDateTime().date(), pg[u"cprpgv"].AsDecimal(),
                           pg[u"cprpgtccod"].AsInteger()});
    pg.First();
    LancarContaPagarNota(TControleTransacao::ObterDatabase(), c);
}

// ---- the deletion ---------------------------------------------------------------------------------------------------

void TServicoNFImportacao::Excluir()
{
    // Returns silently without a stored invoice on screen or while one is being edited. Otherwise
    // one transaction takes the stock and batches out, removes the payables and marks the invoice;
    // the header row itself is not deleted here. The operation is loaded first, because it decides
    // the stock steps.
    TQuery& nf = m_dm->QNF;
    if (!nf.Active() || nf.IsEmpty() || nf.IsEditing() || nf[u"nfcod"].AsInteger() <= 0)
        return;
    // The invoices the import numbers are its own issue: once numbered, one is cancelled, never deleted.
    if (nf[u"nftipoemissao"].AsString().trimmed() == QLatin1String("P"))
        Recusar(QStringLiteral("Não é possível excluir uma nota impressa em próprio formulário nessa rotina."));
    m_dm->CarregarOperacao();
    const RegistroOperacaoFiscal& op = m_dm->Operacao;
    const int nota = nf[u"nfcod"].AsInteger();
    const int empresa = nf[u"nfempparcod"].AsInteger();
    TQuery& i = m_dm->QNFI;
    TControleTransacao::Executar(this, [&] {
        TDatabase& banco = TControleTransacao::ObterDatabase();
        // The status is read within the transaction and not from the screen's copy, which may be
        // old: an invoice deleted meanwhile from another screen is recognised here and its stock
        // is not taken out twice.
        const QString status = TravarStatusNota(banco, nota);
        if (status == QLatin1String("EX"))
            Recusar(QStringLiteral("Esta Nota Fiscal já foi excluída!"));
        QList<int> produtos;
        QList<TEntradaEstoqueNota> linhas;
        for (i.First(); !i.Eof(); i.Next()) {
            TEntradaEstoqueNota e = LinhaEstoque(QStringLiteral("S"),
                                                 QStringLiteral("CANCELAMENTO DE ENTRADA DE MERCADORIA"),
                                                 QStringLiteral("CANCELAMENTO"));
            // The block is reversed as well as the stock.
            e.DirecaoBloqueio = QStringLiteral("S");
            // A pending entry still holds its goods blocked.
            if (status == QLatin1String("NA") && BloqueiaEntradaAteLiberacao(op.Status, op.Tipo))
                e.QuantidadeBloqueada = e.Quantidade;
            linhas << e;
            produtos << e.Produto;
        }
        i.First();
        // Taken before the type is tested, since the batch moves and the blocked stock correction
        // below run for type EF too.
        TravarEstoqueProdutos(banco, empresa, produtos);
        if (op.Tipo != QLatin1String("EF")) {
            std::stable_sort(linhas.begin(), linhas.end(), [](const TEntradaEstoqueNota& a, const TEntradaEstoqueNota& b) {
                return a.Produto < b.Produto;
            });
            EntrarEstoqueNotas(banco, linhas);
            // The set handles each product once: items of products 5, 5 and 9 settle the last
            // entry of 5 and of 9. The invoice is not yet marked as excluded here, so the query
            // inside still finds it and has to step over it.
            for (int produto : QSet<int>(produtos.cbegin(), produtos.cend()))
                RecomporUltimaEntrada(produto, empresa);
        }
        // The batches of the invoice leave their stock as they came.
        TQuery lotes;
        lotes.SetSQL(QStringLiteral("select nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult, "
                                    "nfilotelotecod, nfiloteqtde from nfilote where nfilotenfcod = :0 "
                                    "order by nfiloteprocod, nfilotelotecod"));
        lotes.Open(nota);
        QList<TLoteEstoqueNota> saidas;
        for (lotes.First(); !lotes.Eof(); lotes.Next()) {
            // Each batch goes out with the packaging, multiplier and quantity stored when it came
            // in, not with the item's present ones.
            TLoteEstoqueNota l;
            l.Empresa = empresa;
            l.Produto = lotes[u"nfiloteprocod"].AsInteger();
            l.Embalagem = lotes[u"nfiloteuvecod"].AsInteger();
            l.Lote = lotes[u"nfilotelotecod"].AsInteger();
            l.DescricaoEmbalagem = lotes[u"nfiloteuvedes"].AsString();
            l.Unidade = lotes[u"nfiloteuveun"].AsString();
            l.Multiplicador = lotes[u"nfiloteuvemult"].AsFloat();
            l.Quantidade = lotes[u"nfiloteqtde"].AsFloat();
            l.Direcao = QStringLiteral("S");
            l.StatusOperacao = op.Status;
            l.Rotina = m_titulo;
            l.Historico = QStringLiteral("BAIXANDO LOTE - EXCLUSÃO DE NOTA DE ENTRADA");
            l.Documento = nf[u"nfnum"].AsInteger();
            l.Usuario = Sessao().Usuario;
            saidas << l;
        }
        // Called once with the full list, in product and batch order; an invoice without batches
        // passes an empty list.
        MoverLotesNota(banco, saidas);
        // The invoice's payable and its expense documents' (both point at it), with their titles.
        ExcluirContasPagarNota(banco, empresa, nota);
        // Marked after the payables are removed and the last entries settled, both of which still
        // work on the invoice as a live one.
        MarcarNotaExcluida(banco, nota, empresa);
        CorrigirEstoqueBloqueado(banco, empresa, produtos);
    });
    // Reopened by code so that the screen shows the new status.
    nf.Close();
    nf.Open(nota);
    m_dm->QNFAfterScroll(nf);
}

// The product's last entry once this invoice is gone: the next of its latest entries when this one was the latest,
// reset when none remains, untouched when another is later (as the goods entry's deletion settles it).
void TServicoNFImportacao::RecomporUltimaEntrada(int Produto, int Empresa)
{
    // Operations without CV do not write last-entry values when saved, so there is nothing to
    // settle for them.
    if (!m_dm->Operacao.CV)
        return;
    TQuery ultimas;
    ultimas.SetSQL(QStringLiteral(
        "select nfcod, nfinfnum, nfinfserie, nfinfparcod, nfdtemi, nfiqtde, nfiuvemult, nfivl, nfivlfrete, nfivlipi, "
        "nfivldesc, nfivlicmsst, nfivloutrasdesp, nficustocompra, nfivldespnrat, nfialiqicms, nfivlicms, nfivlseguro, "
        "nfialiqpis, nfialiqcofins, nfivlpis, nfivlcofins from nf join nfi on nfcod = nfinfcod join opnf on "
        "nfopnfcod = opnfcod where opnfnat = 'E' and opnftopnfcod <> 'AJ' and opnfsta in ('GC','G') and nfsta <> 'EX' "
        "and nfiprocod = :0 and nfinfempparcod = :1 and opnfcv = 'S' order by nfdtemi desc, nfcod desc limit 3"));
    ultimas.Open(QVariantList{Produto, Empresa});
    const int nota = m_dm->QNF[u"nfcod"].AsInteger();
    // The newest entry comes first. With entries 120 and 115, deleting 115 finds 120 on top and
    // changes nothing; deleting 120 goes on to look for 115.
    if (!ultimas.IsEmpty() && ultimas[u"nfcod"].AsInteger() != nota)
        return;
    // The product may stand on several items of this invoice, so its rows are stepped over until
    // another invoice appears or the rows end.
    while (!ultimas.Eof() && ultimas[u"nfcod"].AsInteger() == nota)
        ultimas.Next();
    TDatabase& banco = TControleTransacao::ObterDatabase();
    // No other entry was found, so the values go to zero and the date and number to null.
    if (ultimas.IsEmpty() || ultimas.Eof()) {
        ExecutarComando(banco,
                        QStringLiteral("update est set estcustoreal = 0, estvlnfultentr = 0, estvlfreteultentr = 0, "
                                       "estvldescultentr = 0, estvlipiultentr = 0, estvlstultentr = 0, "
                                       "estvloutrosultentr = 0, estcustocompra = 0, estperccredicmsultentr = 0, "
                                       "estvlcredicmsultentr = 0, estperccredpiscofinsultentr = 0, "
                                       "estvlcredpiscofinsultentr = 0, estdtultentr = null, estnfultentr = null, "
                                       "estforparcodultentr = 0, estqtdeultentr = 0 where estprocod = :0 and "
                                       "estempparcod = :1"),
                        QVariantList{Produto, Empresa});
        return;
    }
    const TDataSet& r = ultimas;
    const double qtde = r[u"nfiqtde"].AsFloat();
    // A zero quantity gives 0.0 instead of a division by zero.
    const auto por = [&](const char16_t* c) { return qtde != 0 ? r[c].AsFloat() / qtde : 0.0; };
    // Unlike the save, the date restored here is the earlier invoice's emission date. The values
    // are bound by position and must keep the order of the columns in the text.
    ExecutarComando(
        banco,
        QStringLiteral("update est set estvlnfultentr = :0, estvlfreteultentr = :1, estvldescultentr = :2, "
                       "estvlipiultentr = :3, estvlstultentr = :4, estvloutrosultentr = :5, estcustocompra = :6, "
                       "estperccredicmsultentr = :7, estvlcredicmsultentr = :8, estperccredpiscofinsultentr = :9, "
                       "estvlcredpiscofinsultentr = :10, estdtultentr = :11, estnfultentr = :12, "
                       "estforparcodultentr = :13, estserieultentr = :14, estqtdeultentr = :15 where estprocod = :16 "
                       "and estempparcod = :17"),
        QVariantList{por(u"nfivl"), por(u"nfivlfrete"), por(u"nfivldesc"), por(u"nfivlipi"), por(u"nfivlicmsst"),
                     qtde != 0 ? (r[u"nfivloutrasdesp"].AsFloat() + r[u"nfivldespnrat"].AsFloat() +
                                  r[u"nfivlseguro"].AsFloat()) / qtde
                               : 0.0,
                     por(u"nficustocompra"), r[u"nfialiqicms"].AsFloat(), por(u"nfivlicms"),
                     r[u"nfialiqpis"].AsFloat() + r[u"nfialiqcofins"].AsFloat(),
                     qtde != 0 ? (r[u"nfivlpis"].AsFloat() + r[u"nfivlcofins"].AsFloat()) / qtde : 0.0,
                     r[u"nfdtemi"].AsDateTime().date(), r[u"nfinfnum"].AsInteger(), r[u"nfinfparcod"].AsInteger(),
                     r[u"nfinfserie"].AsString(), qtde * (r[u"nfiuvemult"].AsFloat() > 0 ? r[u"nfiuvemult"].AsFloat() : 1),
                     Produto, Empresa});
}

} // namespace tavoren
