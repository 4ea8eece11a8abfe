// The DataRegis driver's coupon, non-fiscal receipt, reports and linked receipts, tables and cheques. The printer
// opens a coupon with its first item and closes it once it is paid, so most of the coupon lives in the driver's
// state file (VUVuECFDataRegis.cpp).

#include "VUVuECFDataRegis.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/PastaPrograma.h"

#include <QFile>

#include <cmath>
#include <stdexcept>

namespace tavoren {

using namespace campos;

namespace {

// An amount times 100, halves to even, in `Largura` digits.
QString quantia(double Valor, int Largura) { return num(qint64(std::llround(ArredondaABNT(Valor * 100, 0))), Largura); }

// The cheque layouts by bank when the program folder has no "prgbco.txt": code, name, layout digits.
const char* const kBancos[] = {
    "001BANCO DO BRASIL S/A     02750412070010001325", "003BANCO DA AMAZONIA S/A   01650400060009001121",
    "004BANCO DO NORDESTE DO BRA02650500070009001122", "006BANCO NACIONAL DE CREDIT02650500070009001122",
    "008BANCO MERIDIONAL DO BRAS01750500070010001230", "022BANCO DE CREDITO REAL DE00760300050008001123",
    "027BANCO DO ESTADO DE SANTA01650401060008001026", "028BANCO DO ESTADO DA BAHIA02650500070010001222",
    "029BANCO DO ESTADO DO RIO D01750500090011001424", "031BANCO DO ESTADO DE GOIAS02650500070009001122",
    "033BANCO DO ESTADO DE SAO P01690500080010001237", "034BANCO DO ESTADO DO AMAZO01650400060008001021",
    "037BANCO DO ESTADO DO PARA 01650400060009001121", "038BANCO DO ESTADO DO PARAN02750610080011001425",
    "039BANCO DO ESTADO DO PIAUI01650410060008001021", "041BANCO DO ESTADO DO RIO G02760500080011001331",
    "048BANCO DO ESTADO DE MINAS01740300060009001120", "070BANCO REGIONAL  DE BRASI01650400060009001121",
    "104CAIXA ECONOMICA FEDERAL 01750410060009001537", "106BANCO CREFISUL S/A      01780500080010001227",
    "150CAIXA ECONOMICA DO ESTAD02650500070009001122", "151CAIXA ECONOMICA DO ESTAD01750400070009001219",
    "152CAIXA ECONOMICA DO ESTAD01650400060009001121", "153CAIXA ECONOMICA DO ESTAD01650500070009001122",
    "168BANCO DE MONTREAL S/A - 01650400070009001125", "207BANCO GERAL DO COMERCIO 01730400070010001227",
    "215BANCO AMERICA DO SUL S/A01730400060009001136", "219BANCO DE CREDITO DE SAO 01650400070009001125",
    "220BANCO ANTONIO DE QUEIROZ01650400060009001121", "230BANCO BANDEIRANTES S/A  01700400060009001228",
    "231BANCO BOAVISTA S/A      01740400060009001229", "237BANCO BRASILEIRO DE DESC03720600090012001534",
    "244BANCO CIDADE DE SAO PAUL01650500070009001223", "254PARANA BANCO S/A        01650400070010001325",
    "275BANCO REAL              01720500070009001232", "282BANCO BRASILEIRO COMERCI01650400060009001121",
    "291BANCO DE CREDITO NACIONA02720400070009001222", "294BANCO DE CREDITO REAL DO01650400070009001125",
    "302BANCO DO PROGRESSO S/A  01650400060009001121", "320BANCO INDUSTRIAL E COMER02650500070009001122",
    "334BANCO ECONOMICO S/A     01750400070009001128", "341BANCO ITAU S/A          02800512070010001334",
    "344BANCO MERCANTIL DE PERNA01650400070009001125", "346BANCO FRANCES E BRASILEI01760400070009001231",
    "347BANCO SUDAMERIS BRASIL S00710400070010001326", "353BANCO GERAL DO COMERCIO 01750300050008001132",
    "366BANCO SOGERAL S/A       02650502080010001223", "369BANCO DIGITAL S/A       01650500070009001122",
    "370BANCO EUROPEU           01650400060009001121", "372BANCO ITAMARATI S/A     01750400070010001323",
    "376BANCO CHASE MANHATAN S/A01650400070009001125", "388BANCO MERCANTIL DE DESCO02650500070010001222",
    "389BANCO MERCANTIL DO BRASI01650500070009001223", "392BANCO MERCANTIL DE SAO P02760600090011001338",
    "394BANCO DE CREDITO REAL DE00740300050008001223", "399BANCO BAMERINDUS DO BRAS02750510080011001425",
    "409UNIBANCO - UNIAO DE BANC02700500080011001334", "415BANCO NACIONAL S/A      02730502080211021323",
    "420BANCO NACIONAL DO NORTE 01650400070009001125", "422BANCO SAFRA             01750400060009001226",
    "424BANCO NOROESTE S/A      01750500070009001222", "434BANCO POPULAR DE FORTALE01650400060009001121",
    "453BANCO RURAL S/A         01650400060009001128", "466BANCO MITSUBISHI BRASILE01650400060009001126",
    "472LLOYDS BANK             02650500070010001222", "473BANCO FINANCIAL PORTUGUE01650400060009001121",
    "477CITYBANK N.A.           02760600080011001325", "479THE FIRST NATIONAL BANK 00750400070009001225",
    "480BANCO ROYAL DO CANADA   02650500070009001125", "487DEUTSCHE BANK           02650500070009001122",
    "493BANCO UNION, C.A.       01650500070009001122", "494BANCO DE LA REPUBLICA OR01650400070009001121",
    "495BANCO DE LA PROVINCIA DE01650400070009001121", "498BANCO EXTERIOR DE SPANA 01650400060008001021",
    "602BANCO PATENTE S/A       02650500070009001125", "605BANCO PAO DE ACUCAR S/A 01650400060008001124",
    "606BANCO GRANDE RIO S/A    01650500070009001122", "611BANCO PAULISTA S/A      01650400070009001125",
    "642BANCO GERAL DO COMERCIO 01740500080011001338", "748SICREDI                 02750410070010001325",
    "999MURENO                  02750400060009001232", "756SICOOB NORTE DO PR      02700509080011001435",
    "356BANCO REAL              02670512080511051445",
};

} // namespace

// ---- commands that change the memory --------------------------------------------------------------------------

QString TVUVuECFDataRegis::memoria(const QString& Nome, const std::function<QString()>& Enviar,
                                   const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    // Every command here that sells, cancels, pays, or opens or closes a report goes through this
    // call with three things: how to send it, how to tell from a later read whether it took
    // effect, and the words naming what to verify on paper. A new command of that kind needs a
    // check that can tell done from not done.
    return ExecutarComandoMemoria(Nome, Enviar, Conferir, Verificar);
}

// A payment moves what is left to pay by its value (and the subtotal's adjustment sent with it); the last one closes
// the coupon, which the printer then keeps at nothing left.
void TVUVuECFDataRegis::pagar(const QString& Comando, double Valor, double Ajuste)
{
    // Has to be read before the command leaves: the check below compares the printer's remainder
    // with this one, and a value read afterwards would already include the payment.
    const double antes = ExecutarLeitura([this] { return restoLido(); });
    memoria(QStringLiteral("pagamento"), [&] { return EnviaImprimindo(Comando, 15); },
            [=, this] {
                const double agora = restoLido();
                // With 50.00 left, a payment of 30.00 and a discount sent as -5.00, the remainder
                // expected is 50.00 - 5.00 - 30.00 = 15.00. Half a cent of tolerance absorbs the
                // binary error of the doubles without confusing two neighbouring cents.
                if (std::abs(agora - (antes + Ajuste - Valor)) < 0.005)
                    return TVUVuECFConferencia::Feito;
                // An unmoved remainder means the payment did not enter; any third value fits
                // neither case and is reported as unknown, never rounded to one of the two.
                return std::abs(agora - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o pagamento de ") + QString::number(Valor, 'f', 2).replace(u'.', u',')
                + QStringLiteral(" foi registrado no cupom"));
}

// An item of a coupon (`Documento` "V") or of a non-fiscal receipt ("I") worth `Valor`: the first opens it - the
// printer then in it tells it done, still as it was not done; the others move what is left to pay ("C"), read
// before, unless the item is worth less than the cent that shows.
std::function<TVUVuECFConferencia()> TVUVuECFDataRegis::peloItem(QChar Documento, double Valor)
{
    // Both reads happen when peloItem is called, so it must be evaluated before the item is sent.
    // The lambda it returns holds copies of them and is run afterwards.
    const QChar estado = ExecutarLeitura([this] { return letraEstado(); });
    // The remainder is read just when the document is already open. The 0.0 of the other case is
    // never compared, because the lambda then decides by the state letter alone.
    const double antes = estado == Documento ? ExecutarLeitura([this] { return restoLido(); }) : 0.0;
    return [=, this] {
        const QChar agora = letraEstado();
        if (estado != Documento)
            return agora == Documento ? TVUVuECFConferencia::Feito
                   : agora == estado  ? TVUVuECFConferencia::NaoFeito
                                      : TVUVuECFConferencia::Desconhecido;
        // An item below the cent leaves the remainder looking unchanged, which would read as not
        // done although it may have been registered, so the answer is unknown.
        if (agora != Documento || AbaixoDoCentavo(Valor))
            return TVUVuECFConferencia::Desconhecido;
        const double resto = restoLido();
        // Any rise counts, without asking that it equal Valor: 50.00 going to 62.34 is done
        // whatever rounding the printer applied to the item. A fall is left as unknown.
        if (resto > antes + 0.005)
            return TVUVuECFConferencia::Feito;
        return std::abs(resto - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
    };
}

// A report or linked receipt opened puts the printer in it ("R"); still free, it was not. Closed, it is free again.
std::function<TVUVuECFConferencia()> TVUVuECFDataRegis::peloRelatorio(bool Abrindo)
{
    // The two letters swap roles with Abrindo: on opening, "R" is done and "L" is not done; on
    // closing, the reverse. Another letter, such as "V" or "F", is unknown.
    return [this, Abrindo] {
        const QChar l = letraEstado();
        return l == (Abrindo ? u'R' : u'L') ? TVUVuECFConferencia::Feito
               : l == (Abrindo ? u'L' : u'R') ? TVUVuECFConferencia::NaoFeito
                                              : TVUVuECFConferencia::Desconhecido;
    };
}

// ---- coupon -----------------------------------------------------------------------------------------------------

void TVUVuECFDataRegis::AbreCupom()
{
    // Nothing is sent to open a coupon, since the first VendeItem does it. A free printer means
    // the record kept from the last coupon is finished, so FechaCupom empties it and numbering
    // restarts at 1; otherwise the record stays, and the coupon in progress can go on.
    if (GetEstado() == estLivre)
        FechaCupom();
}

void TVUVuECFDataRegis::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF,
                                  double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                                  const QString& Unidade, const QString& TipoDescontoAcrescimo,
                                  const QString& DescontoAcrescimo, int)
{
    // The quantity travels in thousandths in a field of six digits, so 999.999 becomes 999999, the
    // largest value that fits.
    if (Qtd > 999.999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 9999."));
    const QString unidade = preenche(Unidade, 2);
    // Short codes are filled with zeros on the left, "123" becoming "000123"; codes of six
    // characters or more go as they came.
    const QString codigo = Codigo.trimmed().size() < 6 ? Codigo.rightJustified(6, u'0') : Codigo;
    // The item number inside the text is the one the list will give it, so with two items sold the
    // third goes as "003". This holds because cancelled items stay in ItensVendidos.
    QString texto = codigo + u' ' + num(ItensVendidos.size() + 1, 3) + u' ' + Descricao.trimmed();
    // The text field has two widths. The 76 one is used just when DescricaoGrande is set and code,
    // number and description pass 36 characters together.
    texto = preenche(texto, DescricaoGrande && texto.size() > 36 ? 76 : 36);
    const QString qtd = num(std::llround(Qtd * 1000), 6);
    qint64 desconto = 0;
    // Both forms end as hundredths of a percent. A 10 % discount gives 10 * 100 = 1000; a discount
    // of 5.00 on 2 units at 25.00 gives 5 / 50 * 10000 = 1000 as well.
    if (ValorDescontoAcrescimo > 0)
        desconto = TipoDescontoAcrescimo == u"%" ? std::llround(ValorDescontoAcrescimo * 100)
                                                 : std::llround(ValorDescontoAcrescimo / (ValorUnitario * Qtd) * 10000);
    const bool acrescimo = DescontoAcrescimo == u"A";
    // Tells whether the price needs a third decimal: 1.255 * 100 = 125.5 is half away from its
    // rounding, while 1.25 * 100 = 125 is not. The 1e-6 keeps the binary residue of a two-decimal
    // price from counting as a third decimal.
    const bool tresCasas = std::abs(ValorUnitario * 100 - std::round(ValorUnitario * 100)) > 1e-6;
    QString letra, preco, fim;
    // Four command letters cover price precision and direction: "A" and "v" for discount and
    // surcharge with two decimals, "a" and "w" with three. The price field has nine digits in both
    // cases, so the letter is what gives its scale.
    if (tresCasas) {
        preco = num(std::llround(ValorUnitario * 1000), 9);
        letra = acrescimo ? QStringLiteral("w") : QStringLiteral("a");
        fim = QStringLiteral("A");
    } else {
        preco = num(std::llround(ValorUnitario * 100), 9);
        letra = acrescimo ? QStringLiteral("v") : QStringLiteral("A");
    }
    // The record leaves out the letter and the closing "A" on purpose: it is what ItensVendidos
    // keeps and what CancelaItemVendido sends again after "b". A change to its fields changes the
    // cancellation too.
    QString registro = texto + AliquotaECF + qtd + preco + num(desconto, 4);
    QString comando = letra + registro + fim;
    // Family "05" takes the index of the unit of measure at the end of both the command and the
    // record. An unknown unit falls back to "UN", and without that one the sale stops here, before
    // anything is sent.
    if (Familia() == u"05") {
        TVUVuECFUnidadeMedida* u = AchaUMDDescricao(unidade.trimmed());
        if (!u)
            u = AchaUMDDescricao(QStringLiteral("UN"));
        if (!u)
            throw EVUVuECFErro(QStringLiteral("Unidade de Medida não cadastrada"));
        registro += u->Indice;
        comando += u->Indice;
    }
    // Taken before the list grows. The first item also opens the coupon, so it is sent with the
    // wait for printing and at least 10 seconds; the next ones go as plain commands.
    const bool primeiro = ItensVendidos.isEmpty();
    const double bruto = Qtd * ValorUnitario;
    // The net value serves the check of the sale, not the totals: 50.00 with 1000 hundredths of a
    // percent off gives 50 - 50000 / 10000 = 45.00.
    const double liquido = bruto + (acrescimo ? 1 : -1) * std::round(bruto * double(desconto)) / 10000.0;
    // An exception raised here leaves the list, the totals and the state file as they were; the
    // record changes after the sale is confirmed.
    memoria(QStringLiteral("venda do item"),
            [&] { return primeiro ? EnviaImprimindo(comando, 10) : EnviaComando(comando); }, peloItem(u'V', liquido),
            QStringLiteral("se o item \"") + Descricao.trimmed().left(29)
                + QStringLiteral("\" foi registrado no cupom (o último item impresso)"));
    // A new item puts the coupon back before its subtotal, so an adjustment or payment left over
    // from earlier must not reach the next payment.
    DescontoAcrescimoSubtotal = TotalPagoCupom = 0;
    ItensVendidos << registro;
    // Prices with three decimals round to the cent, the others are cut: 1.234 * 1.99 = 2.45566
    // counts as 2.45. Rounding at the ninth decimal first keeps a product such as
    // 244.9999999999999 cents from being cut to 244 when it stands for 245.
    const double total = tresCasas ? ArredondaABNT(Qtd * ValorUnitario, 2)
                                   : std::trunc(std::round(Qtd * ValorUnitario * 100 * 1e9) / 1e9) / 100.0;
    TotalAcumulado += total;
    // The first item writes the whole state, replacing what the last coupon left. Later items
    // change just the total and add their own line.
    if (primeiro) {
        GravaEstado();
    } else {
        IniFile ini = ArquivoEstado().Ler();
        // With automatic saving off, the total and the item reach the file in one write by Gravar,
        // so they are not stored one without the other between the two calls.
        ini.setAutoSave(false);
        ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("TotalAcumulado"), QString::number(TotalAcumulado, 'f', 4));
        // Keys start at zero while item numbers start at one: the second item is stored under
        // "001".
        ini.writeString(QStringLiteral("Itens"), num(ItensVendidos.size() - 1, 3), registro);
        ArquivoEstado().Gravar(ini);
    }
}

// NumItem counts from 1. The printer identifies the item by its whole record, not by its number,
// so the stored text has to be the one sent in the sale.
void TVUVuECFDataRegis::CancelaItemVendido(int NumItem)
{
    if (NumItem < 1 || NumItem > ItensVendidos.size())
        throw EVUVuECFErro(QStringLiteral("Item (") + num(NumItem, 3) + QStringLiteral(") não encontrado"));
    // The item's value leaves the subtotal; a printer refuses an item cancelled twice.
    const double antes = ExecutarLeitura([this] { return restoLido(); });
    memoria(QStringLiteral("cancelamento do item"), [&] { return EnviaComando(QStringLiteral("b") + ItensVendidos[NumItem - 1]); },
            [=, this] {
                // The size of the fall is not compared with the item's value; a smaller remainder
                // is enough. A remainder that grew is unknown.
                const double agora = restoLido();
                if (agora < antes - 0.005)
                    return TVUVuECFConferencia::Feito;
                return std::abs(agora - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem));
    // The total is taken again from GetSubTotal instead of subtracting the item. The item itself
    // stays in the list, which keeps the numbers of the later ones valid.
    TotalAcumulado = GetSubTotal();
}

// Shared by the fiscal and non-fiscal documents. A blank text sends nothing, so callers may pass
// an empty message freely.
void TVUVuECFDataRegis::rodape(const QString& Texto)
{
    if (Texto.trimmed().isEmpty())
        return;
    QStringList l = AjustaLinhas(Texto, Colunas, 6).split(u'\n');
    QString cmd = QStringLiteral("S");
    // The command has six slots whatever the text: "S" and the line for a used one, "N" and blanks
    // for an unused one. Two lines give S, S, N, N, N, N, each slot padded to Colunas.
    for (int i = 0; i < 6; ++i) {
        // A text ending in a line break leaves an empty last piece after the split; it is not a
        // line and its slot goes as "N". An empty line in the middle still counts as used.
        const bool existe = i < l.size() && !(i == l.size() - 1 && l[i].isEmpty());
        cmd += existe ? u'S' + preenche(l[i], Colunas) : u'N' + preenche(QStringLiteral(" "), Colunas);
    }
    // The footer's text shows in no read: never sent again, and the document goes on whatever became of it.
    LinhaAntesDoFechamento(VerificarLinha(l.value(0)), [&] { return EnviaComando(cmd); });
}

// No subtotal command goes to the printer. The adjustment is kept, in the state file as well,
// until the first payment carries it. The test for an earlier payment comes first so that a
// repeated call does not print the footer again.
void TVUVuECFDataRegis::SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape)
{
    if (TotalPagoCupom != 0)
        throw EVUVuECFErro(QStringLiteral("SubTotalizaCupom já efetuado"));
    rodape(MensagemRodape);
    DescontoAcrescimoSubtotal = DescontoAcrescimo;
    TotalPagoCupom = 0;
    GravaEstado();
}

void TVUVuECFDataRegis::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool,
                                        int)
{
    // Families "03" and "04" have a field of 18 characters for the observation in the payment
    // command; for the others the text is left out, since an extra field would shift the amounts.
    const QString obs = Familia34() ? preenche(Observacao, 18) : QString();
    // The pending adjustment goes with this payment as an absolute value and a direction: 20.00
    // paid with -2.00 sends 00000000002000, 00000000000200 and "D". A positive adjustment ends in
    // "A".
    if (DescontoAcrescimoSubtotal != 0) {
        const double ajuste = std::round(std::abs(DescontoAcrescimoSubtotal) * 10000) / 10000;
        pagar(QStringLiteral("c") + CodFormaPagto + obs + quantia(Valor, 14) + quantia(ajuste, 14)
                  + (DescontoAcrescimoSubtotal > 0 ? u'A' : u'D'),
              Valor, DescontoAcrescimoSubtotal);
    } else {
        pagar(QStringLiteral("D") + CodFormaPagto + obs + quantia(Valor, 14), Valor, 0);
    }
    TotalAcumulado = 0;
    // The adjustment is taken out so the sum compares with the items: 50.00 of items with 5.00
    // off, paid with 45.00, gives 45 - (-5) = 50.00.
    TotalPagoCupom += Valor - DescontoAcrescimoSubtotal;
    // Cleared once sent, so the second payment goes by the plain "D" command and the adjustment is
    // not applied twice. The order matters, as the line above still needs it.
    DescontoAcrescimoSubtotal = 0;
    GravaEstado();
}

// Sends nothing: the last payment already closed the coupon in the printer. This just forgets the
// items and payments, in memory and in the state file, and ignores the observation.
void TVUVuECFDataRegis::FechaCupom(const QString&, int)
{
    ItensVendidos.clear();
    TotalPagoCupom = DescontoAcrescimoSubtotal = 0;
    GravaEstado();
}

// An open coupon is first paid in full with form "00" and then cancelled with "F". The state
// letter is read again after each step that may change it, because the choice of how to check the
// cancellation depends on the state at that moment.
void TVUVuECFDataRegis::CancelaCupom(int)
{
    bool cancelar = true;
    QChar inicio = ExecutarLeitura([this] { return letraEstado(); });
    // A report or linked receipt open is closed first: the cancellation is the last coupon's.
    if (inicio == u'R') {
        FechaRelatorio();
        inicio = ExecutarLeitura([this] { return letraEstado(); });
    }
    switch (inicio.unicode()) {
    case 'V': {
        const double st = ExecutarLeitura([this] { return subtotalLido(); });
        // Zeroes the adjustment still pending, so the payment that follows goes by "D" for exactly
        // the value just read.
        SubtotalizaCupom(0);
        EfetuaPagamento(QStringLiteral("00"), st);
        // A coupon of nothing closed by its payment: the printer has nothing left to cancel.
        cancelar = st != 0;
        break;
    }
    // In payment, SubtotalizaCupom is skipped, since it throws once TotalPagoCupom holds
    // something.
    case 'F':
        EfetuaPagamento(QStringLiteral("00"), ExecutarLeitura([this] { return subtotalLido(); }));
        break;
    default:
        break;
    }
    if (cancelar) {
        // An open coupon cancelled leaves the printer free; the last coupon closed cancelled prints its
        // cancellation, which takes the next COO.
        const QChar letra = ExecutarLeitura([this] { return letraEstado(); });
        const bool aberto = letra == u'V' || letra == u'F';
        // The COO check is prepared before "F" is sent, because that command uses up the next
        // number. For an open coupon the function stays empty, and calling it would throw; the
        // test of aberto in the lambda is what prevents that.
        const auto coo = aberto ? std::function<TVUVuECFConferencia()>() : peloCOO();
        memoria(QStringLiteral("cancelamento do cupom"), [this] { return EnviaImprimindo(QStringLiteral("F"), 20); },
                [=, this] {
                    if (!aberto)
                        return coo();
                    const QChar agora = letraEstado();
                    return agora == u'L' ? TVUVuECFConferencia::Feito
                           : agora == letra ? TVUVuECFConferencia::NaoFeito
                                            : TVUVuECFConferencia::Desconhecido;
                },
                QStringLiteral("se o cupom foi cancelado (o último documento impresso)"));
    }
    // Reached even when there was nothing to cancel, so the state file never keeps the items of a
    // coupon that is gone. A failed cancellation leaves by exception and keeps the record.
    LimpaCupom();
    GravaEstado();
}

// ---- non-fiscal receipt -----------------------------------------------------------------------------------------

void TVUVuECFDataRegis::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    // Like the fiscal coupon, the receipt is opened by its first item; this just clears payment
    // data that SubtotalizaNaoFiscal and the payment would otherwise take as their own. The
    // customer's data is not sent.
    TotalPagoCupom = DescontoAcrescimoSubtotal = 0;
}

void TVUVuECFDataRegis::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs)
{
    // The item needs some text: without an observation it gets 36 underscores. As in a sale, the
    // field is 36 wide, or 76 when the text is longer.
    QString texto = Obs.trimmed();
    if (texto.isEmpty())
        texto = QString(36, u'_');
    texto = preenche(texto, texto.size() > 36 ? 76 : 36);
    bool ok = false;
    const int codigo = CodCNF.trimmed().toInt(&ok);
    // The accepted codes are the indices CarregaComprovantesNaoFiscais gives to the entries read
    // with "W", which start at 90. A text that is no number is refused in the same way.
    if (!ok || codigo < 90 || codigo > 99)
        throw EVUVuECFErro(QStringLiteral("CodCnf fora da faixa permitida de 90 a 99"));
    // Uses the letter and field order of a two-decimal sale in VendeItem: the receipt code stands
    // where the rate goes, "001000" where the quantity goes, that is 1.000, and the value as the
    // unit price in nine digits of cents.
    const QString cmd = QStringLiteral("A") + texto + CodCNF.trimmed() + QStringLiteral("001000") + quantia(Valor, 9)
                        + QStringLiteral("000000");
    memoria(QStringLiteral("item não fiscal"), [&] { return EnviaImprimindo(cmd, 0); }, peloItem(u'I', Valor),
            QStringLiteral("se o item não fiscal de ") + Dinheiro(Valor) + QStringLiteral(" foi registrado"));
}

// The adjustment is ignored: the payment of a receipt has no field for it here and uses the plain
// "D" command.
void TVUVuECFDataRegis::SubtotalizaNaoFiscal(double, const QString& MensagemRodape)
{
    rodape(MensagemRodape);
    if (TotalPagoCupom != 0)
        throw EVUVuECFErro(QStringLiteral("SubTotalizaCupom já efetuado"));
    TotalPagoCupom = 0;
}

void TVUVuECFDataRegis::EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                                 bool)
{
    const QString obs = Familia34() ? preenche(Observacao, 18) : QString();
    pagar(QStringLiteral("D") + CodFormaPagto + obs + quantia(Valor, 14), Valor, 0);
    TotalAcumulado = 0;
    // The same account as in EfetuaPagamento, kept in memory alone: no step of the non-fiscal
    // receipt writes the state file.
    TotalPagoCupom += Valor - DescontoAcrescimoSubtotal;
    DescontoAcrescimoSubtotal = 0;
}

void TVUVuECFDataRegis::FechaNaoFiscal(const QString& Observacao, int) { rodape(Observacao); }

void TVUVuECFDataRegis::CancelaNaoFiscal()
{
    throw EVUVuECFErro(QStringLiteral("Impressora Dataregis não possui esse recurso"));
}

// The observation becomes the text of the item. The subtotal and the closing are called without a
// message, so rodape returns at once and no footer command is sent.
void TVUVuECFDataRegis::NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                          const QString& Obs, int)
{
    AbreNaoFiscal();
    RegistraItemNaoFiscal(CodCNF, Valor, Obs);
    SubtotalizaNaoFiscal(0);
    EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor);
    FechaNaoFiscal();
}

// ---- reports and linked receipts --------------------------------------------------------------------------------

void TVUVuECFDataRegis::AbreRelatorioGerencial(int)
{
    // The report opens by printing one blank line with the same prefix LinhaRelatorioGerencial
    // uses for its text. Families "03" and "04" get at least 75 seconds against 15 for the others.
    const bool f34 = Familia34();
    memoria(QStringLiteral("abertura do relatório gerencial"),
            [&] { return EnviaImprimindo((f34 ? QStringLiteral("j") : QStringLiteral("j00")) + QString(Colunas, u' '), f34 ? 75 : 15); },
            peloRelatorio(true), QStringLiteral("se há um relatório gerencial aberto na impressora"));
}

void TVUVuECFDataRegis::LinhaRelatorioGerencial(const QString& Linha, int)
{
    ImprimirLinhaALinha(Linha, Familia34() ? QStringLiteral("j") : QStringLiteral("j00"));
}

void TVUVuECFDataRegis::AbreCupomVinculado(const QString&, const QString& CodFormaPagto,
                                           const QString& CodComprovanteNaoFiscal, double)
{
    // Looked up before sending, for all families, although just "03" and "04" carry the form of
    // payment in the command.
    if (!AchaFPGIndice(CodFormaPagto))
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + CodFormaPagto + QStringLiteral(" não foi cadastrada."));
    // The two layouts differ in what follows the letter: the form of payment and 38 blanks for
    // "03" and "04"; the receipt code, "00" when none is given, and 40 blanks for the others.
    const QString cmd = Familia34() ? QStringLiteral("J") + CodFormaPagto + QString(38, u' ')
                                    : QStringLiteral("J")
                                          + (CodComprovanteNaoFiscal.isEmpty() ? QStringLiteral("00") : CodComprovanteNaoFiscal)
                                          + QString(40, u' ');
    memoria(QStringLiteral("abertura do cupom vinculado"), [&] { return EnviaImprimindo(cmd, 15); }, peloRelatorio(true),
            QStringLiteral("se há um comprovante vinculado aberto na impressora"));
}

void TVUVuECFDataRegis::LinhaCupomVinculado(const QString& Linha)
{
    ImprimirLinhaALinha(Linha, Familia34() ? QStringLiteral("J") : QStringLiteral("J00"));
}

void TVUVuECFDataRegis::FechaRelatorio()
{
    // With no report open this does nothing, so it may be called at any time; CancelaCupom reads
    // the state again after it.
    if (ExecutarLeitura([this] { return letraEstado(); }) != u'R')
        return;
    const auto fechar = [this](const QString& Cmd) {
        memoria(QStringLiteral("fechamento do relatório"), [&] { return EnviaImprimindo(Cmd, 15); }, peloRelatorio(false),
                QStringLiteral("se o relatório foi fechado"));
    };
    // The other closing only when the printer refused the first: never after an answer that tells nothing.
    try {
        fechar(QStringLiteral("k"));
    } catch (const EVUVuECFEstadoIncerto&) {
        // This handler has to stay ahead of the next one: it is what keeps a closing of uncertain
        // result from being followed by a second command.
        throw;
    } catch (const EVUVuECFErro&) {
        fechar(QStringLiteral("K"));
    }
}

// ---- drawer, daylight saving, cheques ---------------------------------------------------------------------------

void TVUVuECFDataRegis::AbreGaveta() { EnviaComando(QStringLiteral("N")); }

// A toggle: the current state picks the direction. In daylight saving, 22:59 is refused and 23:00
// sends "TD"; out of it, 00:59 is refused and 01:00 sends "TA". The refusals are raised as
// std::runtime_error, not as EVUVuECFErro.
void TVUVuECFDataRegis::MudaHorarioVerao()
{
    // The printer's time of day decides: it leaves daylight saving from 23:00 on, and enters it outside the hour
    // after midnight.
    const QTime hora = GetDataHora().time();
    if (GetHorarioVerao()) {
        if (hora < QTime(23, 0))
            throw std::runtime_error(QStringLiteral("Não é possível retornar do horário de verão.\rAguarde ate as "
                                                    "00:00 para poder alterar.")
                                         .toStdString());
        EnviaImprimindo(QStringLiteral("TD"), 10);
    } else {
        if (hora < QTime(1, 0))
            throw std::runtime_error(QStringLiteral("Não é possível mudar para o horário de verão.\rAguarde ate a "
                                                    "hora 01:00 para poder alterar")
                                         .toStdString());
        EnviaImprimindo(QStringLiteral("TA"), 10);
    }
}

// The comparison is needed because MudaHorarioVerao inverts whatever state it finds; asking for
// the state already in force sends no change.
void TVUVuECFDataRegis::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    if (GetHorarioVerao() != EHorarioVerao)
        MudaHorarioVerao();
}

void TVUVuECFDataRegis::CarregaTabelaBancos()
{
    TabelaBancos.clear();
    // The file is looked up without regard to case, and when it opens it replaces the built-in
    // table whole; the two are not merged. Its lines need the same columns as kBancos.
    QFile f(AcharArquivoSemCaixa(PastaPrograma(), QStringLiteral("prgbco.txt")));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& l : f.readAll().split('\n')) {
            // Read as Latin-1, with the carriage return of a Windows line end removed so that it
            // does not enter the line; blank lines are dropped.
            const QString linha = QString::fromLatin1(l).remove(u'\r');
            if (!linha.trimmed().isEmpty())
                TabelaBancos << linha;
        }
        return;
    }
    for (const char* l : kBancos)
        TabelaBancos << QString::fromLatin1(l);
}

void TVUVuECFDataRegis::ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido,
                                      const QString& Cidade, const QDateTime& Data, const QString&)
{
    // Loaded at the first cheque and then kept, so a changed file is seen after
    // CarregaTabelaBancos is called again.
    if (TabelaBancos.isEmpty())
        CarregaTabelaBancos();
    // Codes in the table have three digits, so "1" is looked up as "001".
    const QString banco = Banco.trimmed().rightJustified(3, u'0');
    QString layout;
    for (const QString& l : TabelaBancos)
        if (l.left(3) == banco) {
            // The layout is the 20 digits after three of code and 24 of name, counting columns
            // from 1. The first line with the code wins. A line too short gives no layout, and the
            // cheque is refused below before anything is sent.
            layout = pos(l, 28, 20);
            break;
        }
    if (layout.isEmpty())
        throw EVUVuECFErro(QStringLiteral("Modelo de cheque do Banco: ") + banco + QStringLiteral(" não encontrado"));
    // The value goes without sign in 14 digits of cents, 150.75 as 00000000015075, then the payee
    // in 50 columns, the city in 20 and the date. The observation is not sent.
    EnviaImprimindo(QStringLiteral("UA") + layout + quantia(std::abs(Valor), 14) + preenche(Favorecido, 50)
                        + preenche(Cidade, 20) + ddmmyy(Data.date()),
                    30);
}

void TVUVuECFDataRegis::CancelaImpressaoCheque()
{
    throw EVUVuECFErro(QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não possui comando para ")
                       + QStringLiteral("cancelar a impressão de cheques. \r\nPor favor desligue e ligue a impressora "
                                        "ou insira um documento."));
}

// ---- tables -----------------------------------------------------------------------------------------------------

void TVUVuECFDataRegis::CarregaAliquotas()
{
    TVUVuECFClass::CarregaAliquotas();
    // The three indices belong to the table being read; without clearing them, a type no longer in
    // the printer would still resolve to its old position.
    IndiceF.clear();
    IndiceN.clear();
    IndiceI.clear();
    try {
        // Substitution, exemption and non-incidence rows enter the list as type "T", and what they
        // were is kept just in IndiceF, IndiceI and IndiceN. If a letter repeats, the last row
        // wins.
        auto adiciona = [this](int i, QChar tipo, double taxa, double total) {
            auto* a = new TVUVuECFAliquota;
            a->Indice = num(i, 2);
            a->Aliquota = taxa;
            a->Total = total;
            if (tipo == u'F' || tipo == u'I' || tipo == u'N') {
                (tipo == u'F' ? IndiceF : tipo == u'I' ? IndiceI : IndiceN) = a->Indice;
                a->SetTipo(u'T');
            } else {
                a->SetTipo(tipo);
            }
            ListaAliquotas()->Add(a);
        };
        if (Familia34()) {
            // The answer is a count in two digits and entries of five characters, a letter and
            // four digits: entry 0 starts at offset 2, entry 1 at 7. It brings no totals, so they
            // stay 0 until LerTotaisAliquota.
            const QString r = EnviaComando(QStringLiteral("Q"));
            const int n = int(inteiro(r.left(2)));
            for (int i = 0; i < n; ++i) {
                const QString e = r.mid(5 * i + 2, 5);
                adiciona(i, car(e, 1), valor(e.mid(1, 4)), 0);
            }
        } else {
            QString r = EnviaComando(QStringLiteral("p"));
            // The last 14 characters are not part of the entries and would be read into the last
            // one. The min covers an answer shorter than that.
            r.chop(std::min<qsizetype>(14, r.size()));
            int i = 0, p = 0;
            while (p < r.size()) {
                // Entries have no fixed length: each runs from its letter to the next letter.
                // Starting at p + 1 skips its own letter and makes the loop always advance.
                int f = p + 1;
                while (f < r.size() && !r[f].isLetter())
                    ++f;
                // Filled with zeros up to 33 characters so that an entry without its total reads
                // as 0 instead of running out of text.
                const QString e = r.mid(p, f - p).leftJustified(33, u'0');
                adiciona(i++, e[0], valor(pos(e, 2, 4)), valor(pos(e, 6, 14)));
                p = f;
            }
        }
    } catch (...) {
        // A table read halfway is dropped, so later lookups do not take its missing rates as
        // absent from the printer.
        ListaAliquotas().reset();
        throw;
    }
}

void TVUVuECFDataRegis::LerTotaisAliquota()
{
    // For the other families the reload is enough, since their answer has the totals beside the
    // rates. "03" and "04" need the second read below.
    RecarregarTabela(TTabelaECF::Aliquotas);
    if (!Familia34())
        return;
    // The totals are blocks of 33 characters from offset 229, matched to the rates by position
    // alone: the third rate reads the block at 229 + 66 = 295, with its total from the sixth
    // character on. The list must therefore keep the order in which the printer gave it.
    const QString r = EnviaComando(QStringLiteral("GSN")).mid(229);
    int i = 0;
    for (auto* a : *ListaAliquotas())
        a->Total = valor(pos(r.mid(33 * i++, 33), 6, 14));
}

void TVUVuECFDataRegis::ProgramaAliquota(double Aliquota, QChar Tipo, const QString&)
{
    // The rate goes in hundredths with four digits, so 18 of type "t" is sent as "Z01T1800". The
    // position asked for is not used; the reload shows where the rate was put.
    EnviaComandoComTimeOut(QStringLiteral("Z01") + Tipo.toUpper() + quantia(Aliquota, 4), 20);
    RecarregarTabela(TTabelaECF::Aliquotas);
}

TVUVuECFAliquota* TVUVuECFDataRegis::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    const QString a = AliquotaICMS.trimmed().toUpper();
    if (a == u"F" || a == u"I" || a == u"N") {
        // Called for its effect: the indices tested next are filled when the table is loaded, and
        // would be empty before that.
        Aliquotas();
        const QString& indice = a == u"F" ? IndiceF : a == u"I" ? IndiceI : IndiceN;
        if (!indice.isEmpty())
            if (TVUVuECFAliquota* r = AchaICMSIndice(indice)) {
                AliquotaICMS = indice;
                return r;
            }
    } else if ((a.startsWith(u'S') || a.startsWith(u'T')) && a.size() > 1) {
        bool ok = false;
        const int n = a.mid(1).toInt(&ok);
        if (ok) {
            const QString indice = num(n, 2);
            if (TVUVuECFAliquota* r = AchaICMSIndice(indice)) {
                AliquotaICMS = QStringLiteral("T") + indice;
                return r;
            }
        }
    }
    // Whatever was not resolved above goes to the common search with the text as the caller gave
    // it.
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

void TVUVuECFDataRegis::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    try {
        if (Familia34()) {
            // Line breaks are removed first because everything after is read by fixed offsets.
            const QString r = EnviaComando(QStringLiteral("f")).remove(u'\n');
            for (int i = 1; i <= 32; ++i) {
                const QString e = r.mid(30 * (i - 1), 30);
                // Empty slots are skipped but keep their number: with the fifth slot empty, the
                // sixth still gets index "05". Slots beyond the end of a short answer come out
                // empty and are skipped too.
                if (e.trimmed().isEmpty())
                    continue;
                auto* f = new TVUVuECFFormaPagamento;
                f->Indice = num(i - 1, 2);
                f->Descricao = pos(e, 3, 14);
                f->Total = valor(pos(e, 18, 14));
                // No permission flag is read from this layout, so linked receipts are taken as
                // allowed for each form.
                f->PermiteVinculado = true;
                ListaFormasPagamento()->Add(f);
            }
        } else {
            const QString r = EnviaComando(QStringLiteral("L")).remove(u'\n');
            // Records of 29 characters: 14 of name, one flag, "T" when a linked receipt is
            // allowed, and 14 of total. Here the index is simply the position.
            for (int i = 0; 29 * i < r.size(); ++i) {
                const QString e = r.mid(29 * i, 29);
                auto* f = new TVUVuECFFormaPagamento;
                f->Indice = num(i, 2);
                f->Descricao = pos(e, 1, 14).trimmed();
                f->PermiteVinculado = car(e, 15) == u'T';
                f->Total = valor(pos(e, 16, 14));
                ListaFormasPagamento()->Add(f);
            }
        }
    } catch (...) {
        ListaFormasPagamento().reset();
        throw;
    }
}

void TVUVuECFDataRegis::LerTotaisFormaPagamento() { RecarregarTabela(TTabelaECF::FormasPagamento); }

void TVUVuECFDataRegis::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString&)
{
    // Checked before sending, so a repeated name does not use up a slot in the printer.
    if (AchaFPGDescricao(Descricao, true))
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento já cadastrada"));
    const QString d = preenche(Descricao.trimmed(), 14);
    // Families "03" and "04" end the name with a slash and take no permission, so PermiteVinculado
    // has no effect on the command there; the others want it as "T" or "N" before the name.
    if (Familia34())
        EnviaComando(QStringLiteral("t01") + d + u'/');
    else
        EnviaComando(QStringLiteral("t01") + (PermiteVinculado ? u'T' : u'N') + d + QStringLiteral("01"));
    auto* f = new TVUVuECFFormaPagamento;
    // The table is not read again; the count before the addition serves as the new index, so with
    // forms 00 to 02 the new one becomes "03".
    f->Indice = num(FormasPagamento()->Count(), 2);
    f->Descricao = Descricao.trimmed();
    f->PermiteVinculado = PermiteVinculado;
    FormasPagamento()->Add(f);
}

void TVUVuECFDataRegis::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    // No table of receipts is read for "03" and "04".
    if (Familia34())
        return;
    try {
        // Two tables make one list. Those of "q" have 24 characters, 20 of them the name, are
        // numbered from "01" and bring no total.
        const QString q = EnviaComandoComTimeOut(QStringLiteral("q"), 5);
        for (int i = 0; 24 * i < q.size(); ++i) {
            auto* c = new TVUVuECFComprovanteNaoFiscal;
            c->Indice = num(i + 1, 2);
            c->Descricao = q.mid(24 * i, 20).trimmed();
            ListaComprovantesNaoFiscais()->Add(c);
        }
        // Those of "W" have 30 characters, are numbered from "90" and bring their total; these are
        // the codes RegistraItemNaoFiscal accepts. Either answer may be empty and then adds
        // nothing.
        const QString w = EnviaComandoComTimeOut(QStringLiteral("W"), 5);
        for (int i = 0; 30 * i < w.size(); ++i) {
            const QString e = w.mid(30 * i, 30);
            auto* c = new TVUVuECFComprovanteNaoFiscal;
            c->Indice = num(90 + i, 2);
            c->Descricao = pos(e, 1, 12).trimmed();
            c->Total = valor(pos(e, 13, 14));
            ListaComprovantesNaoFiscais()->Add(c);
        }
    } catch (...) {
        ListaComprovantesNaoFiscais().reset();
        throw;
    }
}

void TVUVuECFDataRegis::LerTotaisComprovanteNaoFiscal() { RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais); }

void TVUVuECFDataRegis::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString&, const QString&)
{
    EnviaComando(QStringLiteral("e01") + preenche(Descricao, 20) + QStringLiteral("01"));
    // Reads the list again instead of appending, because the numbering of the two tables is
    // settled when they are loaded.
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
}

void TVUVuECFDataRegis::CarregaUnidadesMedida()
{
    TVUVuECFClass::CarregaUnidadesMedida();
    // Units exist here for family "05" alone, the one for which VendeItem sends a unit index.
    if (Familia() != u"05")
        return;
    try {
        const QString r = EnviaComandoComTimeOut(QStringLiteral("m"), 5);
        for (int i = 0; 4 * i < r.size(); ++i) {
            // Four characters per unit: two digits of index and two of name. The index is the
            // printer's own, not the position, since VendeItem sends it back.
            const QString e = r.mid(4 * i, 4);
            auto* u = new TVUVuECFUnidadeMedida;
            u->Indice = num(inteiro(e.left(2)), 2);
            u->Descricao = e.mid(2, 2).trimmed();
            ListaUnidadesMedida()->Add(u);
        }
    } catch (...) {
        ListaUnidadesMedida().reset();
        throw;
    }
}

void TVUVuECFDataRegis::ProgramaUnidadeMedida(QString& Descricao)
{
    // For the other families the request is ignored without an error, as is a unit already in the
    // table, so it can be called before each sale.
    if (Familia() != u"05")
        return;
    const QString d = preenche(Descricao, 2);
    if (AchaUMDDescricao(d.trimmed()))
        return;
    EnviaComando(QStringLiteral("s01") + d);
    // Needed before the unit can be sold, as its index is known just from the printer's table.
    RecarregarTabela(TTabelaECF::UnidadesMedida);
}

} // namespace tavoren
