// The Daruma printers' documents: the fiscal coupon, the non-fiscal receipts, the readings X and Z, the management
// reports and linked receipts, the memory readings, the cheque and the printer's settings.

#include "VUVuECFDaruma.h"
#include "VUVuECFDarumaComum.h"
#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuUtil.h"

#include <cmath>

namespace tavoren {

using namespace daruma;

namespace {

// The year goes as two digits, and an invalid date gives an empty string, so callers must pass
// valid dates or the command loses six characters of its range.
QString ddmmyy(const QDateTime& d) { return d.toString(QStringLiteral("ddMMyy")); }

// The consumer block shared by the coupon's opening, its closing and the linked receipt's opening:
// document, name and address in that order. The three fields have no fixed width; the FF after
// each tells the printer where it ends, so an empty field still needs its FF or the next one would
// take its place.
QString consumidor(TVUVuECFConsumidor& c)
{
    return corta(c.Documento(), 20) + FF + corta(c.Nome(), 30) + FF + corta(c.Endereco(), 79) + FF;
}

QString comCRLF(QString t)
{
    // Existing CRLF pairs are reduced to LF first; without this step the second replacement would
    // turn each pair into CR CR LF. A text "a CRLF b LF c" comes out with CRLF in both places.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.replace(LF, QStringLiteral("\r\n"));
}

} // namespace

// Builds the 31 flags that end the serial readings of the detail memory. The first 18 follow the
// ordinals 0 to 17 of TVUVuECFTipoDocumento, so reordering that enum changes what is asked for;
// the last 13 are '1' whatever the set. A set with types 0 and 2 gives "101", fifteen zeros and
// thirteen ones.
QString TVUVuECFDaruma::FlagsDocumentos(const TVUVuECFTipoDocumentoSet& Documentos)
{
    // A set that is empty, or holds nothing but docTodos, filters nothing and asks for all the
    // types. Once another type is present the set is taken literally, and docTodos no longer
    // widens it.
    bool outro = false;
    for (auto d : Documentos)
        if (d != docTodos)
            outro = true;
    QString f;
    if (!outro)
        f = QString(18, u'1');
    else
        for (int i = 0; i <= 17; ++i)
            f += Documentos.count(TVUVuECFTipoDocumento(i)) ? u'1' : u'0';
    return f.leftJustified(31, u'1');
}

// Returns the command that puts a bitmap before a text, or an empty string when none is wanted, so
// callers can prepend the result without testing it. Index 3 gives ESC, "B" and "3"; zero and
// negative indexes give nothing.
QString TVUVuECFDaruma::ValidaIndiceBitmap(int Indice, const QString& Texto)
{
    if (Indice > 5)
        throw EVUVuECFErro(QStringLiteral("Indice do bitmap deve ser um valor entre 1 e 5, ou 0 para nenhum."));
    // A text that carries a barcode tag goes without the bitmap. The range was checked before
    // this, so an index above 5 is refused even when the text would have dropped it.
    if (ContemTagCodigoBarras(Texto))
        Indice = 0;
    return Indice > 0 ? ESC + QStringLiteral("B") + QString::number(Indice) : QString();
}

// ---- the fiscal coupon -----------------------------------------------------------------------------------------

void TVUVuECFDaruma::AbreCupom()
{
    // All that is remembered of the previous coupon is dropped before the command goes out, so an
    // opening that fails leaves no old number, total or item list to be mistaken for the new
    // coupon's.
    UltimoAvisoPoucoPapel = 0;
    COOAtual.clear();
    CCFAtual.clear();
    SubTotalMFD = 0;
    UltimoItem = 0;
    AguardaImpressao = true;
    // -1 means "count unknown". It stays so until the opening is done, and while it is negative
    // the conference in VendeItem answers Desconhecido instead of comparing against a count nobody
    // confirmed.
    m_itensCupom = -1;
    m_pagoCupom = 0;
    m_itensVendidos.clear();
    const auto aberto = [this] {
        // After an unclear answer the opening counts as done when a coupon is in state 1 with no
        // items. An open coupon that already has items is not the one just asked for, so it gives
        // Desconhecido, not Feito; state 0 means that nothing opened.
        const int e = estadoCupomLido();
        if (e == 1 && itensLidos() <= 0)
            return TVUVuECFConferencia::Feito;
        return e == 0 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
    };
    const QString verificarAbertura = QStringLiteral("se há um cupom aberto na impressora");
    if (MFD) {
        TVUVuECFConsumidor& c = Consumidor();
        const QString r = enviarMemoria(QStringLiteral("abertura do cupom"), FS + QStringLiteral("F") + b(0xC8) + consumidor(c),
                                        aberto, verificarAbertura);
        // The consumer went along with the opening command, so it is marked as sent and FechaCupom
        // will not identify it a second time. The mark comes after the send: a failed opening
        // leaves the consumer still to be sent.
        c.SetEnviado(true);
        Informacoes().Clear();
        // The answer's fixed positions hold both numbers, 10 to 15 for the COO and 16 to 21 for
        // the CCF. They are kept twice, in Informacoes for the caller and in the driver's own
        // fields.
        Informacoes().Definir(QStringLiteral("COO")).AsString = pos(r, 10, 15).trimmed();
        Informacoes().Definir(QStringLiteral("CCF")).AsString = pos(r, 16, 21).trimmed();
        COOAtual = pos(r, 10, 15).trimmed();
        CCFAtual = pos(r, 16, 21).trimmed();
        if (UsaPreVenda())
            enviar(FS + QStringLiteral("C") + b(0xE2) + QStringLiteral("1"));
    } else {
        enviarMemoria(QStringLiteral("abertura do cupom"), ESC + b(0xC8), aberto, verificarAbertura, 8);
    }
    // Zero only now, with the opening done: from here on the count is known, and each sale can be
    // checked against the printer's own counter.
    m_itensCupom = 0;
    ZeraEstadoPagamento();
}

// Sends nothing on the older families, and raises no error there.
void TVUVuECFDaruma::LegendaInmetroProximoItem()
{
    if (MFD)
        enviar(FS + QStringLiteral("C") + b(0xD7) + QStringLiteral("1"));
}

// Sells one item in three steps: the fields are formatted for the printer's family, the command is
// sent with a conference that compares item counters, and the item is recorded in m_itensVendidos
// for later discounts and cancellations. The detail-memory branch sells at full price and then
// calls descontoItem; the two older branches carry the discount inside the sale command.
void TVUVuECFDaruma::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                               double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                               const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    // Checked before anything is sent, so a refused quantity leaves the coupon and the driver's
    // count as they were.
    if (Qtd > 99999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 99999."));
    // Any text other than "D" or "d" is taken as a surcharge, and any type other than exactly "%"
    // as an amount in money.
    const bool desconto = DescontoAcrescimo.toUpper() == QLatin1String("D");
    const bool percentual = TipoDescontoAcrescimo == QLatin1String("%");
    // The printer's item counter against the items this driver sold; the FS-345 keeps none, so it cannot tell.
    const int antes = m_itensCupom;
    // The conference writes the count it read here, and the code after the send uses it as the
    // item's number when the printer gave no answer. It is captured by reference, so it has to
    // stay in scope until enviarMemoria returns; -1 means that no count was read.
    int lidos = -1;
    const auto vendido = [this, antes, &lidos] {
        // With 5 items before the sale, a counter of 6 says it was done and 5 says it was not. Any
        // other number, an unknown starting count or a coupon not in state 1 proves neither, and
        // so is reported as unknown instead of risking the item being sold twice.
        if (antes < 0 || estadoCupomLido() != 1)
            return TVUVuECFConferencia::Desconhecido;
        lidos = itensLidos();
        if (lidos < 0)
            return TVUVuECFConferencia::Desconhecido;
        if (lidos == antes + 1)
            return TVUVuECFConferencia::Feito;
        return lidos == antes ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
    };
    const QString nome = QStringLiteral("venda do item");
    const QString verificar = QStringLiteral("se o item \"") + Descricao.trimmed().left(29)
                              + QStringLiteral("\" foi registrado no cupom (o último item impresso)");
    // The item as sold, for its discount's and its cancellation's conference: worth its value, by its number.
    const double valorItem = std::round(Qtd * ValorUnitario * 100) / 100;
    // The discount in money, whatever form it came in, and not yet rounded: 3 units at 3.33 are
    // worth 9.99, and 10% of that is 0.999. Zero or a negative value means no discount.
    const double valorDesconto = ValorDescontoAcrescimo <= 0 ? 0 : percentual ? valorItem * ValorDescontoAcrescimo / 100
                                                                              : ValorDescontoAcrescimo;
    // The older families sell the item with its discount; the detail-memory printers give it after the sale.
    const auto contar = [this, ValorUnitario](int Numero, double Valor) {
        // An unknown count stays unknown, as adding one to -1 would make it look like a real zero.
        // A number of zero or less is not recorded either, and the cancellations then treat that
        // item as one of unknown worth.
        if (m_itensCupom >= 0)
            ++m_itensCupom;
        if (Numero > 0)
            m_itensVendidos[Numero] = {Valor, ValorUnitario};
    };
    // The worth of the item with its discount in it, rounded to the cent: 9.99 less 0.999 is
    // 8.991, kept as 8.99. The older branches record this value, since their command sells the
    // item already discounted.
    const double liquido = std::round((valorItem + (desconto ? -valorDesconto : valorDesconto)) * 100) / 100;
    if (MFD) {
        // The description is the last field and has no fixed length, so its trailing spaces are
        // dropped and an FF marks its end.
        QString descr = corta(Descricao, 233);
        while (descr.endsWith(u' '))
            descr.chop(1);
        descr += FF;
        const QString tamanho = DescricaoGrande ? QStringLiteral("00") : QStringLiteral("18");
        // Quantity and price travel as whole numbers, with the decimal point implied by
        // DecimaisQtd and DecimaisPreco. With three decimals, 1.5 goes as 1500 in seven digits, so
        // these two fields must agree with the printer's setting or the value sold is off by
        // powers of ten.
        const QString qtd = num(std::llround(Qtd * std::pow(10, DecimaisQtd)), 7);
        const QString preco = num(std::llround(ValorUnitario * std::pow(10, DecimaisPreco)), 8);
        // Twelve zeros, discount or not: on these printers the discount is a command of its own,
        // sent after the sale is done and the item has a number.
        const QString campoDesconto(12, u'0');
        const QString codigo = preenche(Codigo, 14), unidade = preenche(Unidade, 3);
        QString r;
        // Models above 6, and model 6 with a version above 10000, take the rounding choice as a
        // letter inside the sale command. The others need a separate command before the sale, in
        // the branch below.
        if (ModeloDaruma > 6 || (ModeloDaruma == 6 && NumVersao() > 10000)) {
            r = enviarMemoria(nome,
                              FS + QStringLiteral("F") + b(0xCF) + AliquotaECF + qtd + preco + campoDesconto + tamanho
                                  + codigo + unidade + (ArredondaItemMFD ? u'A' : u'T') + descr,
                              vendido, verificar);
        } else {
            // A printer that refuses the rounding command is not asked again: the flag goes down
            // for this item and the following ones, and the sale goes on without rounding.
            if (ArredondaItemMFD)
                try {
                    enviar(FS + QStringLiteral("C") + b(0xDB) + QStringLiteral("A"));
                } catch (const std::exception&) {
                    ArredondaItemMFD = false;
                }
            r = enviarMemoria(nome,
                              FS + QStringLiteral("F") + b(0xC9) + AliquotaECF + qtd + preco + campoDesconto + tamanho
                                  + codigo + unidade + descr,
                              vendido, verificar);
        }
        Informacoes().Clear();
        Informacoes().Definir(QStringLiteral("NumeroItem")).AsString = pos(r, 10, 12);
        Informacoes().Definir(QStringLiteral("ValorLiquido")).AsString = pos(r, 14, 24);
        // Told done by the printer's counter, not by its answer: the counter holds the item's number.
        UltimoItem = r.isEmpty() && lidos > 0 ? lidos : inteiro(pos(r, 10, 12));
        // The item is recorded at its full worth, and before descontoItem runs, because that
        // method looks it up by number to bring its worth down or up.
        contar(UltimoItem, valorItem);
        if (ValorDescontoAcrescimo > 0)
            descontoItem(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, UltimoItem, valorDesconto);
    } else if (FS2000()) {
        // The command built in this branch has no place for a rounding letter, so the flag is
        // lowered to match.
        ArredondaItemMFD = false;
        QString descr = corta(Descricao, 200);
        while (descr.endsWith(u' '))
            descr.chop(1);
        descr += FF;
        // Ten characters, all zeros when there is no discount. The first tells the kind: 0 a
        // percentage off, 1 an amount off, 2 a percentage added, 3 an amount added. A 10% discount
        // is "0000001000", with the percentage in hundredths; a surcharge of 2.50 is "3000000250".
        QString campo(10, u'0');
        if (ValorDescontoAcrescimo > 0) {
            if (!percentual)
                campo = (desconto ? u'1' : u'3') + num(centavos(ValorDescontoAcrescimo), 9);
            else
                campo = (desconto ? u'0' : u'2') + QStringLiteral("00000") + num(centavos(ValorDescontoAcrescimo), 4);
        }
        // Price and quantity both go in thousandths, whatever the decimals configured for the
        // other printers: 1.5 units at 2.00 are sent as 1500 in eight digits and 2000 in ten.
        enviarMemoria(nome,
                      ESC + b(0xCA) + AliquotaECF + preenche(Codigo, 18) + campo
                          + num(std::llround(ValorUnitario * 1000), 10) + num(std::llround(Qtd * 1000), 8)
                          + preenche(Unidade, 2) + descr,
                      vendido, verificar);
        // This branch takes no item number from the answer, so the number is the known count plus
        // one. With the count unknown it passes 0, and contar then records nothing instead of
        // filing the item under a wrong number.
        contar(m_itensCupom >= 0 ? m_itensCupom + 1 : 0, liquido);
    } else {
        ArredondaItemMFD = false;
        QString codigo = preenche(Codigo, 13);
        const QString unidade = preenche(Unidade, 2);
        // This family takes discounts as percentages only, in hundredths of a percent, so an
        // amount is converted: 5.00 off 2 units at 25.00 is 5 / 50 * 10000 = 1000, that is 10.00%.
        // An item worth nothing gives 0, which avoids a division by zero.
        const qint64 pct = percentual ? std::llround(ValorDescontoAcrescimo * 100)
                           : (ValorUnitario * Qtd) > 0
                               ? std::llround(ValorDescontoAcrescimo / (ValorUnitario * Qtd) * 10000)
                               : 0;
        // The leading digit means something else than in the other families: here 0 is a discount
        // and 1 a surcharge, with no digit for amounts.
        const QString campo = (desconto ? u'0' : u'1') + num(pct, 4);
        const int versao = NumVersao();
        QString descr, preco, marca;
        int byte = 0, largura = 0;
        double qtd = Qtd;
        if (versao < 345) {
            descr = preenche(Descricao, 30);
            preco = num(std::llround(ValorUnitario * 100), 9);
            codigo += QStringLiteral("000");
            byte = 0xD7;
            largura = 5;
        } else {
            descr = corta(Descricao, 174);
            while (descr.endsWith(u' '))
                descr.chop(1);
            descr += FF;
            const double terceira = std::round(Qtd * 100) / 100.0;
            // A quantity that needs a third decimal uses the command in thousandths, and one that
            // fits in two uses the command with a comma: 1.255 takes the first, 1.25 the second.
            // The tolerance is there because a double rarely holds such decimals exactly. Price
            // width, code suffix, quantity width and command byte change together and must be kept
            // in step.
            if (std::abs(terceira - Qtd) > 1e-9) {
                qtd = std::round(Qtd * 1000);
                preco = num(std::llround(ValorUnitario * 1000), 10);
                byte = 0xDF;
                largura = 8;
            } else {
                preco = num(std::llround(ValorUnitario * 1000), 9);
                codigo += QStringLiteral("000");
                byte = 0xE1;
                largura = 6;
                marca = QStringLiteral(",");
            }
        }
        // Ten decimals are written and the idle zeros cut off, along with a point left at the end,
        // so 2 becomes "2" and 1.25 becomes "1.25".
        QString q = QString::number(qtd, 'f', 10);
        while (q.contains(u'.') && (q.endsWith(u'0') || q.endsWith(u'.')))
            q.chop(1);
        if (q.size() > largura) {
            const int ponto = int(q.indexOf(u'.'));
            const int casas = std::max(0, largura - ponto - (marca.isEmpty() ? 0 : 1));
            q = QString::number(qtd, 'f', casas);
        }
        // In the comma command 1.25 becomes "1,25" and then "001,25" to fill its six places. The
        // command in thousandths has no point to replace: 1.255 was already turned into 1255 and
        // goes as "00001255".
        q.replace(u'.', marca);
        q = q.rightJustified(largura, u'0');
        enviarMemoria(nome, ESC + b(byte) + AliquotaECF + codigo + campo + preco + q + unidade + descr, vendido,
                      verificar);
        contar(m_itensCupom >= 0 ? m_itensCupom + 1 : 0, liquido);
    }
    ZeraEstadoPagamento();
}

// Works out in money what the discount will move, which the conference needs, and leaves the
// sending to descontoItem. A percentage of an item this driver did not sell gives -1; an item
// whose recorded worth is already -1 gives a negative number too, and both are read as "unknown".
void TVUVuECFDaruma::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                                   const QString& TipoDescontoAcrescimo, int NumItem)
{
    const auto i = m_itensVendidos.find(NumItem);
    const double valor = TipoDescontoAcrescimo != QLatin1String("%") ? ValorDescontoAcrescimo
                         : i != m_itensVendidos.end()                 ? i->second.Valor * ValorDescontoAcrescimo / 100
                                                                      : -1;
    descontoItem(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, NumItem, valor);
}

// ValorDescontoAcrescimo is what the printer receives, while Valor is the same discount in money
// and serves the conference and the item's record. The older families return at once, because
// their discount goes in with the sale.
void TVUVuECFDaruma::descontoItem(double ValorDescontoAcrescimo, const QString& DescontoAcrescimo,
                                  const QString& TipoDescontoAcrescimo, int NumItem, double Valor)
{
    if (!MFD)
        return;
    const bool desconto = DescontoAcrescimo.toUpper() == QLatin1String("D");
    // Twelve characters, with the same leading digits as the FS-2000 sale field: an amount has
    // eleven digits after the digit, a percentage four digits and seven zeros. A 5% discount is
    // "005000000000"; a surcharge of 2.50 is '3' and 250 in eleven digits.
    QString campo;
    if (TipoDescontoAcrescimo != QLatin1String("%"))
        campo = (desconto ? u'1' : u'3') + num(centavos(ValorDescontoAcrescimo), 11);
    else
        campo = (desconto ? u'0' : u'2') + num(centavos(ValorDescontoAcrescimo), 4) + QStringLiteral("0000000");
    // The discount moves the coupon's subtotal; until it is done the item's worth is not known.
    const auto i = m_itensVendidos.find(NumItem);
    const double antes = i != m_itensVendidos.end() ? i->second.Valor : -1;
    if (i != m_itensVendidos.end())
        i->second.Valor = -1;
    enviarMemoria(QStringLiteral("desconto/acréscimo do item"), FS + QStringLiteral("F") + b(0xCA) + num(NumItem, 3) + campo,
                  conferirSubtotal(Valor),
                  QStringLiteral("se o desconto ou acréscimo do item %1 foi registrado").arg(NumItem));
    // The new worth is written only when both the old worth and the discount are known: 9.99 less
    // 0.999 is kept as 8.99. Otherwise, or when the send threw, the item stays at -1 and its later
    // cancellation cannot take an unmoved subtotal as proof.
    if (i != m_itensVendidos.end() && antes >= 0 && Valor >= 0)
        i->second.Valor = std::round((antes + (desconto ? -Valor : Valor)) * 100) / 100;
    // Registers read before this command may have moved with it, so the cached ones are dropped
    // and not reused.
    CacheRegistradoresF4.clear();
}

void TVUVuECFDaruma::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    // The sign chooses the kind and the amount goes without it: -5.00 is sent as '1' and 500 in
    // twelve digits, 5.00 as '3' and the same digits. Zero also goes with '1', as a discount of
    // nothing.
    const QString campo = (DescontoAcrescimo > 0 ? u'3' : u'1') + num(centavos(std::abs(DescontoAcrescimo)), 12);
    // Nothing has been paid at this point. EfetuaPagamento adds to this figure and compares it
    // with the total the printer reports, so it has to start from zero.
    m_pagoCupom = 0;
    // Totalled, the coupon is in payment; the FS-345 does not tell payment from sale.
    const auto totalizado = [this] {
        if (!MFD && !FS2000())
            return TVUVuECFConferencia::Desconhecido;
        const int e = estadoCupomLido();
        return e == 2 ? TVUVuECFConferencia::Feito : e == 1 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
    };
    const QString verificar = QStringLiteral("se o cupom foi totalizado (com o desconto ou acréscimo)");
    if (MFD) {
        const QString r = enviarMemoria(QStringLiteral("totalização do cupom"), FS + QStringLiteral("F") + b(0xCE) + campo,
                                        totalizado, verificar, 5);
        Informacoes().Clear();
        auto& s = Informacoes().Definir(QStringLiteral("SubTotal"));
        s.AsString = pos(r, 10, 21);
        SubTotalMFD = s.AsFloat();
    } else {
        enviarMemoria(QStringLiteral("totalização do cupom"), ESC + (FS2000() ? b(0xCE) : b(0xF1)) + campo, totalizado,
                      verificar, 5);
    }
    EmPagamento = true;
    // The totalling is done: a subtotal that cannot be read leaves the balance unknown, never the totalling failed.
    try {
        SaldoPagar = ExecutarLeitura([this] { return GetSubTotal(); });
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("   subtotal não lido depois da totalização: ") + QString::fromUtf8(e.what()));
        // This number stands for "balance unknown". EfetuaPagamento tests for it before
        // subtracting a payment, so the two places must keep the same value.
        SaldoPagar = -987654;
    }
    CacheRegistradoresF4.clear();
}

void TVUVuECFDaruma::CancelaDescontoAcrescimoSubTotal(QChar Tipo)
{
    if (!MFD)
        return;
    // 'D' and 'A' are turned into the printer's digits 0 and 1; any other character goes through
    // as it came, which lets a caller pass the digit itself.
    const QChar c = Tipo == u'D' ? u'0' : Tipo == u'A' ? u'1' : Tipo;
    // The discount given back moves the coupon's subtotal.
    enviarMemoria(QStringLiteral("cancelamento do desconto/acréscimo do cupom"), FS + QStringLiteral("F") + b(0xD0) + c,
                  conferirSubtotal(), QStringLiteral("se o desconto ou acréscimo do cupom foi cancelado"));
    // The total and the balance worked out with the discount no longer hold, so both are forgotten
    // instead of being corrected by a guess.
    SubTotalMFD = 0;
    SaldoPagar = -987654;
    CacheRegistradoresF4.clear();
}

void TVUVuECFDaruma::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool, int)
{
    // The detail-memory printers keep the coupon's total paid (register 48); the older families keep only a
    // balance this driver cannot read back: an unclear answer there is reported.
    const double antes = m_pagoCupom, valor = ArredondaMeio(Valor, 2);
    // With 10.00 paid before and a payment of 5.00, a register at 15.00 says done and one at 10.00
    // says not done. Half a cent of tolerance absorbs the error of doubles. An unknown starting
    // figure, or a coupon not in state 2, leaves nothing to compare with.
    const auto pago = [this, antes, valor] {
        if (!MFD || antes < 0 || estadoCupomLido() != 2)
            return TVUVuECFConferencia::Desconhecido;
        const double lido = pagoLido();
        if (std::abs(lido - (antes + valor)) < 0.005)
            return TVUVuECFConferencia::Feito;
        return std::abs(lido - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
    };
    const QString verificar = QStringLiteral("o total pago do cupom (pagamento de %1)").arg(Dinheiro(valor));
    // What this driver paid moves only with a payment done; one left unknown leaves it unknown.
    const auto pagar = [&](const QString& cmd) {
        // An unclear payment sets the figure to -1 for the rest of the coupon, so that the
        // payments after it are not compared with a sum that may lack this one. Other exceptions
        // leave it as it was, since that payment was not taken.
        try {
            const QString r = enviarMemoria(QStringLiteral("pagamento"), cmd, pago, verificar, 2);
            m_pagoCupom = antes < 0 ? -1 : antes + valor;
            return r;
        } catch (const EVUVuECFEstadoIncerto&) {
            m_pagoCupom = -1;
            throw;
        }
    };
    if (MFD) {
        const QString r = pagar(FS + QStringLiteral("F") + b(0xD1) + CodFormaPagto + num(centavos(Valor), 12)
                                + corta(Observacao, 84) + FF);
        SaldoPagar = ArredondaMeio(inteiro(pos(r, 10, 22)) / 100.0, 2);
        Informacoes().Clear();
        // The digits and the sign are read apart, 11 to 22 and position 10, and the text gets a
        // minus when the sign is not a plus.
        QString saldo = pos(r, 11, 22);
        if (pos(r, 10, 10) != QLatin1String("+"))
            saldo.prepend(u'-');
        Informacoes().Definir(QStringLiteral("Saldo")).AsString = saldo;
    } else {
        pagar(ESC + (FS2000() ? b(0xCF) : b(0xF2)) + CodFormaPagto + num(centavos(Valor), 12) + corta(Observacao, 48)
              + FF);
        // These printers' answer is not used for the balance, so the one read at the totalling is
        // brought down by the payment: 20.00 less 15.00 leaves 5.00, and paying more than is due
        // takes it below zero. An unknown balance stays unknown.
        if (SaldoPagar != -987654)
            SaldoPagar = ArredondaMeio(SaldoPagar - Valor, 2);
    }
    EmPagamento = true;
    CacheRegistradoresF4.clear();
}

void TVUVuECFDaruma::EstornaPagamento(const QString& De, const QString& Para, double Valor, const QString& Observacao)
{
    // The other families send nothing here and raise no error.
    if (!MFD)
        return;
    // The reversal moves the form it pays in by the value: that form's day total, read before.
    enviarMemoria(QStringLiteral("estorno do pagamento"),
                  FS + QStringLiteral("F") + b(0xE4) + De + Para + num(centavos(Valor), 12) + corta(Observacao, 619) + FF,
                  ConferirPelaMudanca([this, Para] { return totalFormaLido(Para); }),
                  QStringLiteral("o total da forma de pagamento %1 (estorno de %2)").arg(Para, Dinheiro(Valor)));
    CacheRegistradoresF4.clear();
}

// Reads the day's total of one payment form, in reais. EstornaPagamento uses it through a
// conference that looks for a change, so a wrong zero would pass for a moved total; that is why an
// answer that cannot be understood throws and never returns a number.
double TVUVuECFDaruma::totalFormaLido(const QString& Indice)
{
    const QString prefixo = u':' + b(0xC9) + QStringLiteral("009");
    const QString r = enviar(FS + QStringLiteral("R") + b(0xC9) + QStringLiteral("009") + num(inteiro(Indice), 2));
    bool ok = false;
    const qint64 v = pos(r, 6, 18).toLongLong(&ok);
    // The answer has to begin by repeating the command and the register asked for, and positions 6
    // to 18 have to be a whole number of cents. The first test catches an answer that belongs to
    // another command, the second a damaged one.
    if (!r.startsWith(prefixo) || !ok) {
        // Raised before the throw, so that whoever handles the exception already finds the answer
        // marked as unclear.
        RespostaIncerta = true;
        throw EVUVuECFSemResposta(QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr
                                  + QStringLiteral("\r\n\r\nResposta inválida ao ler o total da forma ") + Indice);
    }
    return v / 100.0;
}

void TVUVuECFDaruma::FechaCupom(const QString& Observacao, int IndiceBMP)
{
    TVUVuECFConsumidor& c = Consumidor();
    if (!c.Enviado()) {
        // The consumer printed in the coupon shows in no read: an unclear answer leaves it unknown, never sent again.
        const auto identificar = [this](const QString& cmd) {
            enviarMemoria(QStringLiteral("identificação do consumidor"), cmd, naoConferido,
                          QStringLiteral("se o consumidor foi impresso no cupom"));
        };
        // A failed identification is logged and the closing goes on: the coupon is already paid
        // and has to be closed either way. The consumer is then not marked as sent.
        try {
            // Three layouts for the same data. The version is compared as text, leading zero
            // included, and a detail-memory printer with that version falls to the branches below.
            // The FS-2000 takes 27, 42 and 42 characters, 111 in all, padded to 153; the last
            // branch takes three fields of 84 and puts the document at the end, not first.
            if (MFD && CacheNumVersao != QLatin1String("010400"))
                identificar(FS + QStringLiteral("F") + b(0xF0) + consumidor(c));
            else if (FS2000())
                identificar(ESC + b(0xD0) +
                            (preenche(c.Documento(), 27) + preenche(c.Nome(), 42) + preenche(c.Endereco(), 42)).leftJustified(153, u' '));
            else
                identificar(ESC + b(0xC9) + preenche(c.Nome(), 84) + preenche(c.Endereco(), 84) + preenche(c.Documento(), 84));
            c.SetEnviado(true);
        } catch (const std::exception& e) {
            GravaLog(QStringLiteral("   identificação do consumidor: ") + QString::fromUtf8(e.what()));
        }
    }
    QString texto = comCRLF(Observacao) + FF;
    AguardaImpressao = true;
    const auto fechado = [this] {
        // State 0 means closed, and state 2, still in payment, means not closed. State 1 counts as
        // not closed only for the FS-345, which reports a coupon in payment the same way as one in
        // sale; on the others it is unexpected and proves nothing.
        const int e = estadoCupomLido();
        if (e == 0)
            return TVUVuECFConferencia::Feito;
        return e == 2 || (e == 1 && !MFD && !FS2000()) ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
    };
    const QString verificar = QStringLiteral("se o cupom foi fechado");
    // Both figures become unknown before the closing is sent, not after it, so that even a closing
    // that throws leaves no count or sum for later commands to be compared with.
    m_itensCupom = -1;
    m_pagoCupom = -1;
    if (MFD) {
        // The bitmap command has to come right before the text, after the command's own "0".
        // IndiceBMP has no effect on the older families.
        texto = ValidaIndiceBitmap(IndiceBMP, Observacao) + texto;
        AguardaImpressao = true;
        const QString r = enviarMemoria(QStringLiteral("fechamento do cupom"),
                                        FS + QStringLiteral("F") + b(0xD2) + QStringLiteral("0") + texto, fechado, verificar, 5);
        Informacoes().Clear();
        Informacoes().Definir(QStringLiteral("COO")).AsString = pos(r, 10, 15);
        auto& t = Informacoes().Definir(QStringLiteral("TotalLiquido"));
        t.AsString = pos(r, 16, 27);
        SubTotalMFD = t.AsFloat();
    } else {
        enviarMemoria(QStringLiteral("fechamento do cupom"), ESC + (FS2000() ? b(0xD1) : b(0xF3)) + texto, fechado,
                      verificar, 10);
    }
    ZeraEstadoPagamento();
}

// On the detail-memory printers the order matters: ask whether there is something to cancel, close
// an open report, reverse the linked receipts printed since the coupon, newest first, and only
// then cancel the coupon. The older families just close an open report and cancel. In both, the
// coupon's count and paid sum end as unknown.
void TVUVuECFDaruma::CancelaCupom(int)
{
    COOAtual.clear();
    AguardaImpressao = true;
    if (MFD) {
        // The question below prints nothing, so the flag is lowered for it and raised again just
        // before the cancellation, which does print.
        AguardaImpressao = false;
        const QString r = enviar(FS + QStringLiteral("R") + b(0xC8) + QStringLiteral("046"));
        // A '0' at position 6 means that the printer has nothing to cancel. This stops before any
        // report is closed or any receipt reversed.
        if (pos(r, 6, 6) == QLatin1String("0"))
            throw EVUVuECFCMDInvalido(QStringLiteral("Não existe documento para cancelar."));
        // A management report printed after the last coupon closed first (its linked receipts below).
        if (ExecutarLeitura([this] { return registradorEstado(56); }) == 4)
            FechaRelatorio();
        // Failures are treated in two ways here. A reversal whose outcome is unknown stops
        // everything; anything else, such as a counter that could not be read, only skips the
        // reversals, and the cancellation below is still tried.
        try {
            // The linked receipts between the coupon (register 50) and the last document: a counter that cannot be
            // read reverses nothing.
            const int limite = ExecutarLeitura(
                [this] { return contador(RetornaInfoECF(QStringLiteral("50")), QStringLiteral("COO do cupom")); });
            const int ultimo = ExecutarLeitura([this] { return cooLido(); });
            // Each linked receipt since the coupon reversed: the one open closed first (the printer out of it:
            // done), the reversal a document of its own (the COO moved by one), closed in turn.
            const auto fecharVinculado = [this] {
                enviarMemoria(QStringLiteral("fechamento do cupom vinculado"), FS + QStringLiteral("F") + b(0xD6),
                              ConferirPeloFechamento([this] { return registradorEstado(56) == 3; }),
                              QStringLiteral("se o cupom vinculado foi fechado"), 15);
            };
            // Both ends were read before the loop, so the documents that the reversals print do
            // not lengthen it. With the coupon at COO 120 and the last document at 122 it reverses
            // 122 and then 121; with no document after the coupon it does nothing.
            for (int coo = ultimo; coo >= limite + 1; --coo) {
                // A refusal is logged and the loop moves on to the next number, since a COO in
                // this range need not be a linked receipt.
                try {
                    fecharVinculado();
                    enviarMemoria(QStringLiteral("estorno do cupom vinculado"),
                                  FS + QStringLiteral("F") + b(0xDA) + num(coo, 6) + FF + FF + FF, conferirCOO(),
                                  QStringLiteral("se o cupom vinculado %1 foi estornado").arg(coo), 15);
                    fecharVinculado();
                } catch (const EVUVuECFEstadoIncerto&) {
                    throw;
                } catch (const std::exception& e) {
                    GravaLog(QStringLiteral("   estorno do cupom vinculado: ") + QString::fromUtf8(e.what()));
                }
            }
        } catch (const EVUVuECFEstadoIncerto&) {
            // A reversal left unknown: the operator checks it before the coupon is cancelled.
            throw;
        } catch (const std::exception&) {
        }
        AguardaImpressao = true;
        const QString c = enviarMemoria(QStringLiteral("cancelamento do cupom"), FS + QStringLiteral("F") + b(0xD3),
                                        cancelamentoCupom(), verificarCancelamentoCupom(), 15);
        Informacoes().Clear();
        Informacoes().Definir(QStringLiteral("COO")).AsString = pos(c, 10, 15);
        Informacoes().Definir(QStringLiteral("CCF")).AsString = pos(c, 16, 21);
        Informacoes().Definir(QStringLiteral("ValorCancelado")).AsString = pos(c, 22, 33);
        COOAtual.clear();
        CCFAtual.clear();
    } else {
        // A report open closed first: the cancellation takes the last coupon only once the printer is out of it.
        FechaRelatorio();
        enviarMemoria(QStringLiteral("cancelamento do cupom"), ESC + (FS2000() ? b(0xD3) : b(0xCE)),
                      cancelamentoCupom(), verificarCancelamentoCupom(), 15);
    }
    // Whatever coupon was being counted no longer exists, and -1 keeps the next commands from
    // being checked against it until AbreCupom starts a new count.
    m_itensCupom = -1;
    m_pagoCupom = -1;
    ZeraEstadoPagamento();
    // A report the printer may have left after the cancellation is closed; the cancellation is done, so a refusal or
    // a read that fails here is only logged (an unknown closing is still asked to be verified).
    try {
        FechaRelatorio();
    } catch (const EVUVuECFEstadoIncerto&) {
        throw;
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("   fechamento do relatório após o cancelamento: ") + QString::fromUtf8(e.what()));
    }
}

// A cancellation prints a document of its own, whether the coupon was open or the last one closed: done, the COO
// moved by one and no coupon is open; not done, the COO and the coupon's state as they were.
std::function<TVUVuECFConferencia()> TVUVuECFDaruma::cancelamentoCupom()
{
    // The COO and the state are read here, when the conference is built, and not inside the
    // returned function. The call must therefore come before the cancellation is sent, as it does
    // when written as an argument of enviarMemoria.
    const int coo = ExecutarLeitura([this] { return cooLido(); });
    const int estado = ExecutarLeitura([this] { return estadoCupomLido(); });
    return [this, coo, estado] {
        const int agora = cooLido();
        const int estadoAgora = estadoCupomLido();
        // From COO 120, reading 121 with state 0 means cancelled, while 120 with the same state as
        // before means not cancelled. A starting COO of zero or a negative starting state is no
        // basis for a "not done", and ends as unknown.
        if (coo > 0 && agora == coo + 1 && estadoAgora == 0)
            return TVUVuECFConferencia::Feito;
        return coo > 0 && agora == coo && estadoAgora == estado && estado >= 0 ? TVUVuECFConferencia::NaoFeito
                                                                              : TVUVuECFConferencia::Desconhecido;
    };
}

QString TVUVuECFDaruma::verificarCancelamentoCupom()
{
    return QStringLiteral("se o cupom foi cancelado (o último documento impresso)");
}

// The item's value (or part of it) leaves the coupon's subtotal, in the three families: lower, it was cancelled;
// the same, it was not (a printer refuses an item cancelled twice, so a second try never takes another one).
std::function<TVUVuECFConferencia()> TVUVuECFDaruma::cancelamentoItem(double Valor)
{
    // The subtotal before the command, read while the conference is being built; built after the
    // send, it would already contain the cancellation and no fall would be seen.
    const double antes = ExecutarLeitura([this] { return subtotalLido(); });
    // Tells whether an unmoved subtotal may be taken as "not cancelled". That holds only for a
    // worth that is known and reaches the cent. With 30.00 before and an item of 9.99, 20.01 is
    // done and 30.00 is not done; with a worth of -1, 30.00 is unknown.
    const bool conta = Valor >= 0 && !AbaixoDoCentavo(Valor);
    return [this, antes, conta] {
        if (estadoCupomLido() != 1)
            return TVUVuECFConferencia::Desconhecido;
        const double agora = subtotalLido();
        if (agora < antes - 0.005)
            return TVUVuECFConferencia::Feito;
        return conta && std::abs(agora - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito
                                                        : TVUVuECFConferencia::Desconhecido;
    };
}

void TVUVuECFDaruma::CancelaItemVendido(int NumItem)
{
    const auto item = m_itensVendidos.find(NumItem);
    // Built before the command goes out, because it reads the subtotal now. An item this driver
    // did not record goes in with -1, which still lets a fall in the subtotal prove the
    // cancellation.
    const auto cancelado = cancelamentoItem(item != m_itensVendidos.end() ? item->second.Valor : -1);
    const QString nome = QStringLiteral("cancelamento do item");
    const QString verificar = QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem);
    if (MFD) {
        const QString r = enviarMemoria(nome, FS + QStringLiteral("F") + b(0xCB) + num(NumItem, 3), cancelado, verificar);
        Informacoes().Clear();
        Informacoes().Definir(QStringLiteral("ValorCancelado")).AsString = pos(r, 13, 23);
    } else {
        enviarMemoria(nome, ESC + (FS2000() ? b(0xCC) : b(0xCD)) + num(NumItem, 3), cancelado, verificar);
    }
    // Erased only after the printer took the cancellation, so a failed one can be tried again with
    // the item's worth still at hand. m_itensCupom is not lowered: it counts the items sold, not
    // those still standing.
    m_itensVendidos.erase(NumItem);
    ZeraEstadoPagamento();
}

void TVUVuECFDaruma::CancelaItemVendidoParcial(int NumItem, double Quantidade)
{
    if (!MFD)
        return;
    // The part cancelled at the item's unit price, before any rounding: 0,006 may leave the subtotal as it was. An
    // item this driver did not sell is worth what no one knows.
    const auto item = m_itensVendidos.find(NumItem);
    const double parte = item != m_itensVendidos.end() ? Quantidade * item->second.Preco : -1;
    // What remains of the item is not worked out, so its worth becomes unknown before the send.
    // The part being cancelled comes from the unit price and is already computed, so this does not
    // disturb it.
    if (item != m_itensVendidos.end())
        item->second.Valor = -1;
    const QString r = enviarMemoria(QStringLiteral("cancelamento parcial do item"),
                                    FS + QStringLiteral("F") + b(0xCC) + num(NumItem, 3)
                                        + num(std::llround(Quantidade * std::pow(10, DecimaisQtd)), 7),
                                    cancelamentoItem(parte),
                                    QStringLiteral("se a quantidade do item %1 foi cancelada no cupom").arg(NumItem));
    Informacoes().Clear();
    // The cancelled value sits at positions 10 to 20 here, against 13 to 23 in the answer to a
    // full cancellation.
    Informacoes().Definir(QStringLiteral("ValorCancelado")).AsString = pos(r, 10, 20);
}

void TVUVuECFDaruma::CancelaDescontoAcrescimoItem(int NumItem, const QString&)
{
    if (!MFD)
        return;
    // The discount given back moves the coupon's subtotal.
    enviarMemoria(QStringLiteral("cancelamento do desconto/acréscimo do item"), FS + QStringLiteral("F") + b(0xCD) + num(NumItem, 3),
                  conferirSubtotal(), QStringLiteral("se o desconto ou acréscimo do item %1 foi cancelado").arg(NumItem));
    CacheRegistradoresF4.clear();
}

// ---- non-fiscal receipts ---------------------------------------------------------------------------------------

void TVUVuECFDaruma::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco)
{
    // On the older families nothing is sent at this point: their receipt opens with its first
    // item, in RegistraItemNaoFiscal.
    COOAtual.clear();
    SubTotalMFD = 0;
    // The receipt takes the next COO.
    if (MFD)
        enviarMemoria(QStringLiteral("abertura do comprovante não fiscal"),
                      FS + QStringLiteral("F") + b(0xDB) + CPF_CNPJ.trimmed() + FF + Nome.trimmed() + FF + Endereco.trimmed() + FF,
                      conferirCOO(), QStringLiteral("se há um comprovante não fiscal aberto na impressora"));
    CacheRegistradoresF4.clear();
}

// The two commands place the value differently and only the older one carries Obs. The older
// families' item has no conference, so an unclear answer there is reported as unknown and not sent
// again.
void TVUVuECFDaruma::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs)
{
    // The item moves the receipt's subtotal.
    if (MFD)
        enviarMemoria(QStringLiteral("item não fiscal"),
                      FS + QStringLiteral("F") + b(0xDC) + CodCNF + num(centavos(Valor), 11) + QString(12, u'0'),
                      conferirSubtotal(Valor), QStringLiteral("se o item não fiscal foi registrado"));
    else
        enviarMemoria(QStringLiteral("item não fiscal"), ESC + b(0xD9) + CodCNF + QString(13, u'0') + num(centavos(Valor), 12) + corta(Obs, 40) + FF,
                      naoConferido, QStringLiteral("se o item não fiscal foi registrado"));
    CacheRegistradoresF4.clear();
}

void TVUVuECFDaruma::SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString&)
{
    // Totalled, the receipt is in payment (register 57).
    if (MFD)
        enviarMemoria(QStringLiteral("totalização do comprovante não fiscal"),
                      FS + QStringLiteral("F") + b(0xDF) + (DescontoAcrescimo > 0 ? u'3' : u'1')
                          + num(centavos(std::abs(DescontoAcrescimo)), 12),
                      [this] {
                          // Register 57 is trusted only while register 56 says that a non-fiscal
                          // receipt is open, because the phase of some other document would say
                          // nothing about this totalling.
                          if (registradorEstado(56) != 2)
                              return TVUVuECFConferencia::Desconhecido;
                          const int fase = registradorEstado(57);
                          return fase == 1 ? TVUVuECFConferencia::NaoFeito
                                 : fase == 2 ? TVUVuECFConferencia::Feito
                                             : TVUVuECFConferencia::Desconhecido;
                      },
                      QStringLiteral("se o comprovante não fiscal foi totalizado"));
    CacheRegistradoresF4.clear();
}

// On the detail-memory printers the receipt has its own payment command, checked by register 48
// moving, and m_pagoCupom is left alone. The older families pay it with the coupon's command, so
// there the coupon's paid sum and balance move as well.
void TVUVuECFDaruma::EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                              bool ImprimeVinculado)
{
    // The receipt's total paid (register 48) moves by the payment.
    if (MFD)
        enviarMemoria(QStringLiteral("pagamento do comprovante não fiscal"),
                      FS + QStringLiteral("F") + b(0xE1) + CodFormaPagto + num(centavos(Valor), 12) + corta(Observacao, 84) + FF,
                      ConferirPelaMudanca([this] { return pagoLido(); }),
                      QStringLiteral("o total pago do comprovante não fiscal (pagamento de %1)").arg(Dinheiro(Valor)), 2);
    else
        EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
    CacheRegistradoresF4.clear();
}

void TVUVuECFDaruma::FechaNaoFiscal(const QString& Observacao, int IndiceBMP)
{
    if (MFD) {
        // The line ends are converted before the cut, since each CRLF takes two of the 619
        // characters; converting afterwards could push the text over the limit. The bitmap command
        // is added outside that count.
        const QString texto = ValidaIndiceBitmap(IndiceBMP, Observacao) + corta(comCRLF(Observacao), 619);
        enviarMemoria(QStringLiteral("fechamento do comprovante não fiscal"), FS + QStringLiteral("F") + b(0xE2) + texto + FF,
                      ConferirPeloFechamento([this] { return emNaoFiscal(); }),
                      QStringLiteral("se o comprovante não fiscal foi fechado"), 5);
    }
    EmPagamento = false;
    CacheRegistradoresF4.clear();
}

// The older families have no cancellation of their own for the receipt and use the coupon's. With
// nothing open that command takes the last coupon, so the caller has to know that the receipt is
// still open.
void TVUVuECFDaruma::CancelaNaoFiscal()
{
    COOAtual.clear();
    if (MFD)
        enviarMemoria(QStringLiteral("cancelamento do comprovante não fiscal"), FS + QStringLiteral("F") + b(0xE5),
                      ConferirPeloFechamento([this] { return emNaoFiscal(); }),
                      QStringLiteral("se o comprovante não fiscal foi cancelado"), 5);
    else
        CancelaCupom(0);
    CacheRegistradoresF4.clear();
}

void TVUVuECFDaruma::CancelaItemNaoFiscal(int NumItem)
{
    // The item leaves the receipt's subtotal.
    enviarMemoria(QStringLiteral("cancelamento do item não fiscal"), FS + QStringLiteral("F") + b(0xDD) + num(NumItem, 3),
                  conferirSubtotal(), QStringLiteral("se o item não fiscal %1 foi cancelado").arg(NumItem));
}

// State 2 of register 56 is the non-fiscal receipt. The closing and the cancellation count as done
// once this turns false.
bool TVUVuECFDaruma::emNaoFiscal() { return registradorEstado(56) == 2; }

// For commands that print a document of their own, which takes the next COO. The counter is read
// when this is called, so it must be built before the command is sent.
std::function<TVUVuECFConferencia()> TVUVuECFDaruma::conferirCOO()
{
    return ConferirPeloContador([this] { return cooLido(); });
}

// Passo is what the command should move, in money. Left out, the caller holds that the subtotal
// will move, and an unmoved one means not done. Given as a negative, it says the worth is unknown,
// which is not the same as leaving it out: an unmoved subtotal then proves nothing.
std::function<TVUVuECFConferencia()> TVUVuECFDaruma::conferirSubtotal(std::optional<double> Passo)
{
    auto mudou = ConferirPelaMudanca([this] { return subtotalLido(); });
    // A surcharge worth 0.004 may leave a subtotal of 10.00 at 10.00 even when it was taken, so
    // such steps go to the stricter conference below, which never answers "not done" and so cannot
    // lead to a second send.
    if (!Passo || (*Passo >= 0 && !AbaixoDoCentavo(*Passo)))
        return mudou;
    // Moved, it was done; the same tells nothing of a step worth less than the cent (or of unknown worth).
    return [mudou] {
        const TVUVuECFConferencia c = mudou();
        return c == TVUVuECFConferencia::Feito ? c : TVUVuECFConferencia::Desconhecido;
    };
}

void TVUVuECFDaruma::NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                       const QString& Obs, int IndiceBMP)
{
    // Called only for its exception: an index out of range is refused here, before the receipt
    // opens, and not at the closing with the receipt already half printed.
    ValidaIndiceBitmap(IndiceBMP, Obs);
    COOAtual.clear();
    if (MFD) {
        TVUVuECFClass::NaoFiscalCompleto(CodCNF, Valor, CodFormaPagto, Obs, IndiceBMP);
        return;
    }
    // The older families' receipt opens with its item, and their cancellation takes the last coupon when nothing is
    // open: the receipt is given up only while the printer surely holds a document open.
    NaoFiscalCompletoPorPassos(CodCNF, Valor, CodFormaPagto, [&] { Dono().FechaNaoFiscal(Obs, IndiceBMP); }, [this] {
        // A state that cannot be read is answered as "nothing open". Leaving a receipt open is
        // recoverable, whereas a cancellation sent with nothing open would take the last coupon.
        try {
            const int e = ExecutarLeitura([this] { return estadoCupomLido(); });
            return e == 1 || e == 2;
        } catch (const std::exception&) {
            return false;
        }
    });
}

void TVUVuECFDaruma::Sangria(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                             int IndiceBMP)
{
    COOAtual.clear();
    // The older families have no single command for this, so the base class does it. The two
    // descriptions serve that path alone; the detail-memory command is sent without them.
    if (!MFD) {
        TVUVuECFClass::Sangria(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
        return;
    }
    // The withdrawal prints a document of its own: the COO moved by one.
    enviarMemoria(QStringLiteral("sangria"),
                  FS + QStringLiteral("F") + b(0xE3) + num(centavos(Valor), 11) + corta(ValidaIndiceBitmap(IndiceBMP, Obs) + Obs, 619) + FF,
                  conferirCOO(), QStringLiteral("se a sangria de %1 foi impressa").arg(Dinheiro(Valor)), 5);
}

void TVUVuECFDaruma::Suprimento(double Valor, const QString& Obs, const QString& DescricaoCNF,
                                const QString& DescricaoFPG, int IndiceBMP)
{
    // The twin of Sangria: same fields, widths and conference, with a command byte of its own. A
    // change to one layout most likely belongs in the other.
    COOAtual.clear();
    if (!MFD) {
        TVUVuECFClass::Suprimento(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
        return;
    }
    // The supply prints a document of its own: the COO moved by one.
    enviarMemoria(QStringLiteral("suprimento"),
                  FS + QStringLiteral("F") + b(0xEC) + num(centavos(Valor), 11) + corta(ValidaIndiceBitmap(IndiceBMP, Obs) + Obs, 619) + FF,
                  conferirCOO(), QStringLiteral("se o suprimento de %1 foi impresso").arg(Dinheiro(Valor)), 5);
}

// ---- drawer, readings and reports ------------------------------------------------------------------------------

void TVUVuECFDaruma::AbreGaveta()
{
    // Two different commands are tried one after the other, each with its failure swallowed, so a
    // refusal of the first does not stop the second and no error reaches the caller. Retrying is
    // turned off meanwhile so that a refused command is not repeated, and the caller's setting is
    // put back at the end.
    const bool retentar = ReTentar;
    ReTentar = false;
    try {
        enviar(ESC + QStringLiteral("p000"));
    } catch (const std::exception&) {
    }
    try {
        enviar(ESC + b(0xE6), 5);
    } catch (const std::exception&) {
    }
    ReTentar = retentar;
}

void TVUVuECFDaruma::LeituraX()
{
    COOAtual.clear();
    // The reading prints one document: its COO read before tells it done.
    const auto lida = conferirCOO();
    // Raised after the COO was read, so that it covers the printing command and not that read.
    AguardaImpressao = true;
    if (MFD)
        enviarMemoria(QStringLiteral("leitura X"), FS + QStringLiteral("F") + b(0xEB) + QStringLiteral("0"), lida,
                      QStringLiteral("se a leitura X foi impressa"));
    else
        enviarMemoria(QStringLiteral("leitura X"), ESC + (FS2000() ? b(0xFA) : b(0xCF)), lida,
                      QStringLiteral("se a leitura X foi impressa"), 40);
    // The reading took a COO for itself, so a number remembered in the meantime is already old.
    COOAtual.clear();
    CacheRegistradoresF4.clear();
}

void TVUVuECFDaruma::LeituraXSerial(QStringList& Linhas)
{
    COOAtual.clear();
    Linhas.clear();
    // The same command as the printed reading, with '1' in place of '0' to have the text sent
    // back. No document is printed, so there is no COO to check. The older families leave Linhas
    // empty.
    if (MFD)
        linhasLonga(FS + QStringLiteral("F") + b(0xEB) + QStringLiteral("1"), 10, Linhas);
    CacheRegistradoresF4.clear();
}

void TVUVuECFDaruma::ReducaoZ(const QDateTime& DataHora)
{
    // A missing date is replaced by the one the owner reports. It is settled once, so a closing
    // repeated after a cancellation below carries the same moment as the first try.
    const QDateTime quando = DataHora.isValid() ? DataHora : Dono().DataHora();
    const QString dh = quando.toString(QStringLiteral("ddMMyyhhmmss"));
    COOAtual.clear();
    // The closing moves the closings counter by one.
    const auto feita = ConferirPeloContador([this] { return crzLido(); });
    AguardaImpressao = true;
    const QString verificar = QStringLiteral("se a redução Z foi impressa");
    if (MFD) {
        try {
            enviarMemoria(QStringLiteral("redução Z"), FS + QStringLiteral("F") + b(0xEA) + dh, feita, verificar, 15);
        } catch (const EVUVuECFErro& e) {
            // A coupon still open (extended error 078): cancelled, then the closing again.
            if (!e.Mensagem().contains(QLatin1String("078")))
                throw;
            // The closing starts over through a new call, which reads the closings counter again
            // for its own conference. If the cancellation throws, the closing is not repeated and
            // the caller gets that exception.
            CancelaCupom(0);
            ReducaoZ(quando);
        }
    } else {
        enviarMemoria(QStringLiteral("redução Z"), ESC + (FS2000() ? b(0xFC) : b(0xD0)) + dh, feita, verificar, 180);
    }
    COOAtual.clear();
    CacheRegistradoresF4.clear();
}

void TVUVuECFDaruma::AbreRelatorioGerencial(int Indice)
{
    COOAtual.clear();
    if (MFD) {
        // Zero or a negative index means report "01", which is not looked up. Any other index must
        // be registered, and it is refused before anything is sent. The older families ignore the
        // index.
        QString i = QStringLiteral("01");
        if (Indice > 0) {
            i = num(Indice, 2);
            if (!AchaRGIndice(i))
                throw EVUVuECFErro(QStringLiteral("Relatório Gerencial: ") + i + QStringLiteral(" não foi cadastrado."));
        }
        // The report takes the next COO.
        const auto aberto = conferirCOO();
        AguardaImpressao = true;
        enviarMemoria(QStringLiteral("abertura do relatório gerencial"), FS + QStringLiteral("F") + b(0xE6) + i, aberto,
                      QStringLiteral("se há um relatório gerencial aberto na impressora"), 5);
        // Remembered so that LinhaRelatorioGerencial can choose its command without asking the
        // printer; FechaRelatorio blanks it.
        TipoRelatorio = u'G';
    } else {
        const auto aberto = conferirCOO();
        AguardaImpressao = true;
        enviarMemoria(QStringLiteral("abertura do relatório gerencial"), ESC + (FS2000() ? b(0xD6) : b(0xD3)), aberto,
                      QStringLiteral("se há um relatório gerencial aberto na impressora"), 30);
    }
}

void TVUVuECFDaruma::LinhaRelatorioGerencial(const QString& Linha, int IndiceBMP)
{
    // The detail-memory printers wrap a long line themselves; the older ones take one line per command.
    QString texto = Linha;
    if (!MFD) {
        const QString cmd = ESC + (FS2000() ? b(0xD7) : b(0xD5));
        QString t = AjustaLinhas(texto, Colunas);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // One line end at the close of the text is dropped, or the split would yield an extra
        // empty line: "a LF b LF" gives two commands, not three. Empty lines inside the text are
        // kept and printed.
        if (t.endsWith(LF))
            t.chop(1);
        for (const QString& l : t.split(LF))
            enviarMemoria(QStringLiteral("linha do relatório"), cmd + l + LF, LinhaNaoConferida, VerificarLinha(l));
        return;
    }
    const QString prefixo = ValidaIndiceBitmap(IndiceBMP, texto);
    // When this driver does not know which document is open, register 56 tells: 4 is the
    // management report, 3 the linked receipt. Any other answer leaves the type blank, which uses
    // the report's command and asks again on the next call.
    if (TipoRelatorio != u'G' && TipoRelatorio != u'V') {
        const QString r = RetornaInfoECF(QStringLiteral("56")).trimmed();
        TipoRelatorio = r == QLatin1String("4") ? u'G' : r == QLatin1String("3") ? u'V' : u' ';
    }
    // A text under 620 characters goes whole. A longer one is cut just after the last line end
    // within its first 619 characters: if that is at index 500, the piece has 501. With no line
    // end there, the sum gives 0 and one line's width is taken instead, so the loop advances as
    // long as Colunas is positive.
    while (!texto.isEmpty()) {
        int n = int(texto.size());
        if (texto.size() >= 620)
            n = int(texto.left(619).lastIndexOf(LF)) + 1;
        if (n <= 0)
            n = Colunas;
        const QString pedaco = texto.left(n);
        // The wait grows by one for about every four lines, so 40 lines give 10. Above 3 the
        // printing itself has to be waited for.
        const int espera = int(std::lround(pedaco.count(LF) / 4.0));
        if (espera > 3)
            AguardaImpressao = true;
        const QString cmd = TipoRelatorio == u'V' ? FS + QStringLiteral("F") + b(0xD5) : FS + QStringLiteral("F") + b(0xE7);
        enviarMemoria(QStringLiteral("linha do relatório"), cmd + prefixo + pedaco + FF, LinhaNaoConferida,
                      VerificarLinha(pedaco.section(LF, 0, 0)), espera);
        texto = texto.mid(n);
        // A piece cut at exactly the paper's width already fills its line, so a line end right
        // after it would print as a blank line and is dropped.
        if (n == Colunas && !pedaco.endsWith(LF) && texto.startsWith(LF))
            texto = texto.mid(1);
    }
}

// The command for linked receipts is chosen through TipoRelatorio, which AbreCupomVinculado sets
// on the detail-memory printers.
void TVUVuECFDaruma::LinhaCupomVinculado(const QString& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVUVuECFDaruma::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto,
                                        const QString& CodComprovanteNaoFiscal, double Valor)
{
    COOAtual.clear();
    const QString coo = COO.trimmed().rightJustified(6, u'0');
    const QString v = num(centavos(Valor), 12);
    // The linked receipt takes the next COO.
    const QString nomeVinculado = QStringLiteral("abertura do cupom vinculado");
    const QString verificarVinculado = QStringLiteral("se há um cupom vinculado aberto na impressora");
    if (MFD) {
        // These printers want the payment form as a number, so a form made only of letters is
        // converted from its first one: "A" is 65 - 64 = 1, sent as "01", and "C" is "03". The sum
        // holds for capital letters. A form with any digit goes as it came.
        QString forma = CodFormaPagto.trimmed();
        bool letras = !forma.isEmpty();
        for (const QChar c : forma)
            letras = letras && c.isLetter();
        if (letras)
            forma = num(forma[0].unicode() - 64, 2);
        const auto aberto = conferirCOO();
        AguardaImpressao = true;
        enviarMemoria(nomeVinculado, FS + QStringLiteral("F") + b(0xD4) + forma + QStringLiteral("01") + coo + v
                                         + consumidor(Consumidor()),
                      aberto, verificarVinculado);
        // The consumer was part of the opening command, so it counts as sent from here on, as in
        // AbreCupom.
        Consumidor().SetEnviado(true);
        TipoRelatorio = u'V';
    } else if (FS2000()) {
        const auto aberto = conferirCOO();
        AguardaImpressao = true;
        enviarMemoria(nomeVinculado, ESC + b(0xD5) + CodFormaPagto + coo + v, aberto, verificarVinculado, 8);
    } else {
        // The FS-345 needs the index of the linked receipt as well as that of the payment form.
        // Both are looked up before the COO is read or anything is sent, so an unregistered one
        // leaves the printer untouched.
        TVUVuECFFormaPagamento* fp = AchaFPGIndice(CodFormaPagto);
        if (!fp)
            throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + CodFormaPagto + QStringLiteral(" não foi cadastrada."));
        TVUVuECFComprovanteNaoFiscal* cnf = nullptr;
        if (!CodComprovanteNaoFiscal.trimmed().isEmpty()) {
            cnf = AchaCNFVinculadoIndice(CodComprovanteNaoFiscal);
            if (!cnf)
                throw EVUVuECFErro(QStringLiteral("Comprovante NÃO Fiscal Vinculado: ") + CodComprovanteNaoFiscal +
                                   QStringLiteral(" não cadastrado."));
        } else {
            // With no receipt code given, the one whose description matches the payment form's is
            // used, so a form without a receipt registered under that description cannot open a
            // linked receipt this way.
            cnf = AchaCNFVinculadoDescricao(fp->Descricao);
            if (!cnf)
                throw EVUVuECFErro(QStringLiteral("Não existe nenhum Comprovante NÃO Fiscal Vinculado com a Descrição: ") +
                                   fp->Descricao);
        }
        const auto aberto = conferirCOO();
        AguardaImpressao = true;
        enviarMemoria(nomeVinculado, ESC + b(0xDB) + cnf->Indice + fp->Indice + coo + v, aberto, verificarVinculado, 8);
    }
}

// A copy prints a document that nothing the printer reports tells: unknown after an unclear answer, never sent
// again.
void TVUVuECFDaruma::SegundaViaVinculado()
{
    COOAtual.clear();
    enviarMemoria(QStringLiteral("segunda via do cupom vinculado"), FS + QStringLiteral("F") + b(0xD8), naoConferido,
                  QStringLiteral("se a segunda via do cupom vinculado foi impressa"));
}

void TVUVuECFDaruma::ReimpressaoVinculado()
{
    COOAtual.clear();
    enviarMemoria(QStringLiteral("reimpressão do cupom vinculado"), FS + QStringLiteral("F") + b(0xD9), naoConferido,
                  QStringLiteral("se a reimpressão do cupom vinculado foi impressa"));
}

void TVUVuECFDaruma::FechaRelatorio()
{
    // Closed, the printer is out of the document it was in.
    const QString nome = QStringLiteral("fechamento do relatório");
    const QString verificar = QStringLiteral("se o relatório foi fechado");
    if (MFD) {
        // Register 56 tells which document is open, and each kind has its own closing command: 2
        // the non-fiscal receipt, 3 the linked receipt, 4 the management report. Any other state
        // sends nothing, which lets CancelaCupom call this again after its cancellation without
        // knowing whether a report is open.
        const int r = ExecutarLeitura([this] { return registradorEstado(56); });
        const auto fechado = ConferirPeloFechamento([this, r] { return registradorEstado(56) == r; });
        if (r == 2)
            enviarMemoria(nome, FS + QStringLiteral("F") + b(0xE2), fechado, verificar, 8);
        else if (r == 3)
            enviarMemoria(nome, FS + QStringLiteral("F") + b(0xD6), fechado, verificar, 8);
        else if (r == 4)
            enviarMemoria(nome, FS + QStringLiteral("F") + b(0xE8), fechado, verificar, 8);
        // Blank again, so a line sent later asks the printer which document is open instead of
        // using the old command.
        TipoRelatorio = u' ';
    } else {
        // The older families: the report's or linked receipt's state character no longer the one it was.
        const QChar c = ExecutarLeitura([this] { return letraEstado(); });
        // The same state character is read differently in the two families: '2' to '5' mean an
        // open report on the FS-2000, while on the other only '0' and '3' do.
        const bool aberto = FS2000() ? c >= u'2' && c <= u'5' : c == u'0' || c == u'3';
        if (aberto) {
            AguardaImpressao = true;
            enviarMemoria(nome, ESC + (FS2000() ? b(0xD8) : b(0xD4)),
                          ConferirPeloFechamento([this, c] { return letraEstado() == c; }), verificar, 8);
        }
    }
}

void TVUVuECFDaruma::CortaPapel(bool CorteParcial)
{
    if (MFD) {
        const QString r = RetornaInfoECF(QStringLiteral("113"));
        // The register is compared as text, so an empty answer or "0" counts as below "1" and
        // leaves the cut to the base class, as model 6 does. Of the others, models up to 5 take
        // the command bare and the later ones need a last byte: NUL for a partial cut, 1 for a
        // full one.
        if (!(r < QLatin1String("1")) && ModeloDaruma != 6) {
            const QString sufixo = ModeloDaruma <= 5 ? QString() : CorteParcial ? QString(NUL) : b(1);
            enviar(FS + QStringLiteral("N") + b(0xCA) + sufixo);
            RelogioDispositivo().Pausar(100);
            return;
        }
    }
    TVUVuECFClass::CortaPapel(CorteParcial);
}

void TVUVuECFDaruma::ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                                   const QDateTime& Data, const QString& Observacao)
{
    // The owner's handler may turn this off at the stages announced below. It is looked at twice,
    // after the positioning and before the observation; the other stages are only announced.
    bool continuar = true;
    DoOnChequeEstado(chqIdle, continuar);
    bool ok = false;
    // The bank has to be a whole number. It is checked before the first command, so a bad one
    // leaves no half-filled cheque in the printer.
    const int banco = Banco.trimmed().toInt(&ok);
    if (!ok)
        throw EVUVuECFErro(QStringLiteral("'%1' is not a valid integer value").arg(Banco));
    const QString obs = Observacao.trimmed().left(80);
    // Bank, city, date and payee are handed over first and the value last, after the operator has
    // placed the cheque and can no longer stop it. Moving the value up would take that choice
    // away.
    enviar(ESC + b(0xBE) + QStringLiteral("20"));
    enviar(ESC + QStringLiteral("b") + num(banco, 3));
    enviar(ESC + QStringLiteral("c") + Cidade.trimmed().left(25) + FF);
    enviar(ESC + QStringLiteral("d") + Data.toString(QStringLiteral("ddMMyyyy")));
    enviar(ESC + QStringLiteral("f") + Favorecido.trimmed().left(65) + FF);
    AguardaImpressao = true;
    DoOnChequeEstado(chqPosicione, continuar);
    if (!continuar) {
        CancelaImpressaoCheque();
        return;
    }
    DoOnChequeEstado(chqImprimindo, continuar);
    enviar(ESC + QStringLiteral("v") + num(centavos(std::abs(Valor)), 12));
    DoOnChequeEstado(chqRetire, continuar);
    // The observation is a second pass, made after the cheque has been announced for removal.
    // Declining it cancels only this pass, as the value was already sent.
    if (!obs.isEmpty()) {
        AguardaImpressao = true;
        DoOnChequeEstado(chqAutenticacao, continuar);
        if (continuar)
            enviar(ESC + QStringLiteral("t") + obs + FF);
        else
            CancelaImpressaoCheque();
    }
}

void TVUVuECFDaruma::CancelaImpressaoCheque() { enviar(ESC + QStringLiteral("mE")); }

// Flips the setting according to what the printer reports now, so calling it twice brings back the
// first state.
void TVUVuECFDaruma::MudaHorarioVerao() { MudaHorarioVeraoPara(!GetHorarioVerao()); }

void TVUVuECFDaruma::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    const QChar f = EHorarioVerao ? u'1' : u'0';
    // The settings command takes forty characters, one per position, with X in those not being
    // set: five, the flag and thirty-four here. MudaArredondamento and AjustaImpactoAgulhas use
    // the same layout, and a miscounted X would write the value into another setting.
    if (ModeloDaruma < 3)
        enviar(ESC + b(0xE4) + QStringLiteral("XXXXX") + f + QString(34, u'X'));
    else
        enviar(FS + QStringLiteral("C") + b(0xC8) + f);
}

void TVUVuECFDaruma::MudaArredondamento(bool Arredondar)
{
    enviar(ESC + b(0xE4) + QStringLiteral("XXXX") + (Arredondar ? u'1' : u'0') + QString(35, u'X'));
    // The value remembered from before may no longer be the printer's, so it is blanked.
    CacheArredonda = u' ';
}

void TVUVuECFDaruma::AjustaImpactoAgulhas(int NivelForca)
{
    // Forces below 3 become '0' and the rest '2', in the fourteenth of the forty positions.
    if (!MFD)
        enviar(ESC + b(0xE4) + QString(13, u'X') + (NivelForca < 3 ? u'0' : u'2') + QString(26, u'X'));
}

// The printed reading is a document of its own: its COO read before tells it, as the X's.
void TVUVuECFDaruma::leituraMemoriaFiscal(const QString& Faixa, int Espera, bool Simplificada)
{
    COOAtual.clear();
    const auto lida = conferirCOO();
    AguardaImpressao = true;
    // The character after the command chooses both the form and the destination: '2' and '3'
    // print, while the serial methods send '0' and '1' to get the text back. On the older families
    // the same pairs are 'X' and 'x' against 'S' and 's'.
    const QString cmd = MFD ? FS + QStringLiteral("F") + b(0xE9) + (Simplificada ? u'2' : u'3') + Faixa
                            : ESC + (FS2000() ? b(0xFB) : b(0xD1)) + (Simplificada ? u'X' : u'x') + Faixa;
    enviarMemoria(QStringLiteral("leitura da memória fiscal"), cmd, lida,
                  QStringLiteral("se a leitura da memória fiscal foi impressa"), Espera);
    COOAtual.clear();
}

void TVUVuECFDaruma::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                 bool Simplificada)
{
    // The wait grows by two for each day of the range, over a base of 20: thirty days give 80. The
    // range has to run forward, as a reversed one would shorten the wait.
    leituraMemoriaFiscal(ddmmyy(DataInicial) + ddmmyy(DataFinal), int(2 * DataInicial.daysTo(DataFinal) + 20),
                         Simplificada);
}

void TVUVuECFDaruma::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada)
{
    // The same rule by closings, with the numbers in six digits as the dates are: from 10 to 25
    // the wait is 2 * 15 + 20 = 50.
    leituraMemoriaFiscal(num(ReducaoInicial, 6) + num(ReducaoFinal, 6), 2 * (ReducaoFinal - ReducaoInicial) + 20,
                         Simplificada);
}

void TVUVuECFDaruma::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                       QStringList& Linhas, bool Simplificada)
{
    // Sent back as text and not printed, so there is no new COO to check and the lines go straight
    // into the caller's list.
    COOAtual.clear();
    const int espera = int(2 * DataInicial.daysTo(DataFinal) + 20);
    const QString faixa = ddmmyy(DataInicial) + ddmmyy(DataFinal);
    if (MFD)
        linhasLonga(FS + QStringLiteral("F") + b(0xE9) + (Simplificada ? u'0' : u'1') + faixa, espera, Linhas);
    else
        linhasLonga(ESC + b(0xD1) + (Simplificada ? u'S' : u's') + faixa, espera, Linhas);
}

void TVUVuECFDaruma::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                                          bool Simplificada)
{
    COOAtual.clear();
    const int espera = 2 * (ReducaoFinal - ReducaoInicial) + 20;
    const QString faixa = num(ReducaoInicial, 6) + num(ReducaoFinal, 6);
    if (MFD)
        linhasLonga(FS + QStringLiteral("F") + b(0xE9) + (Simplificada ? u'0' : u'1') + faixa, espera, Linhas);
    else
        linhasLonga(ESC + b(0xD1) + (Simplificada ? u'S' : u's') + faixa, espera, Linhas);
}

void TVUVuECFDaruma::LeituraMFDSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                             QStringList& Linhas, const TVUVuECFTipoDocumentoSet& Documentos)
{
    COOAtual.clear();
    // The "11" after the range marks it as dates, where the reading by COO sends "12"; both ranges
    // are twelve characters long, so this is what tells them apart. The wait is much longer than
    // for the fiscal memory: ten days give 320.
    linhasLonga(FS + QStringLiteral("R") + b(0xC9) + QStringLiteral("024") + ddmmyy(DataInicial) + ddmmyy(DataFinal) +
                    QStringLiteral("11") + FlagsDocumentos(Documentos),
                int(30 * DataInicial.daysTo(DataFinal) + 20), Linhas);
}

void TVUVuECFDaruma::LeituraMFDSerialPorCOO(int COOInicial, int COOFinal, QStringList& Linhas,
                                            const TVUVuECFTipoDocumentoSet& Documentos)
{
    COOAtual.clear();
    // Five per document over the base of 20, so the range from 100 to 110 waits 70.
    linhasLonga(FS + QStringLiteral("R") + b(0xC9) + QStringLiteral("024") + num(COOInicial, 6) + num(COOFinal, 6) +
                    QStringLiteral("12") + FlagsDocumentos(Documentos),
                5 * (COOFinal - COOInicial) + 20, Linhas);
}

void TVUVuECFDaruma::IdentificaOperador(const QString& Nome)
{
    if (MFD)
        enviar(FS + QStringLiteral("C") + b(0xD1) + preenche(Nome, 20));
    else
        enviar(ESC + b(0xDA) + QStringLiteral("O") + preenche(Nome, 20));
}

bool TVUVuECFDaruma::DecodificaTexto(QChar Operacao, const QString& Texto, QString& Resposta)
{
    if (!MFD)
        throw EVUVuECFErro(QStringLiteral("A Impressora não suporta este comando ! "));
    const int v = NumVersao();
    // Models 3 and 5 need a version above 10400, with 10400 itself refused, while models 6 to 8
    // are accepted from 10001 on. The remaining models are refused whatever their version.
    const bool aceito = ((ModeloDaruma == 3 || ModeloDaruma == 5) && v > 10400) ||
                        ((ModeloDaruma >= 6 && ModeloDaruma <= 8) && v >= 10001);
    if (!aceito)
        throw EVUVuECFErro(QStringLiteral("Versão do Firmeware da Impressora não suporta este comando ! "));
    const QString r = enviar(FS + QStringLiteral("F") + b(0xF4) + Operacao + Texto + FF, 10);
    // The result lies between nine leading and three trailing characters, so an answer of 20
    // characters yields 8; one too short for that yields an empty text.
    Resposta = r.mid(9);
    Resposta.chop(3);
    // Only operation 'V' can return false, when the printer answers "0". For the others the
    // outcome is in Resposta, and the return value says just that the command went through.
    return !(Operacao == u'V' && Resposta == QLatin1String("0"));
}

} // namespace tavoren
