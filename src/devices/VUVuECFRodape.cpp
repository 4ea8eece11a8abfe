// The footer text of a coupon, composed from InfoRodapeCupom before FechaCupom sends the closing message.

#include "VUVuECF.h"

#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoMensagem.h"
#include "framework/data/FormatoNumero.h"

#include <cmath>

namespace tavoren {

namespace {

// The mask holds two decimals, so a zero value still prints its cents.
QString dinheiro(double v) { return FormatFloat(QStringLiteral(",#0.00"), v, u',', u'.'); }

// Pads on the left with zeros and never cuts: digitos(7, 3) gives "007", while digitos(1234, 3)
// stays "1234".
QString digitos(qint64 v, int n) { return QString::number(v).rightJustified(n, u'0'); }

// The product goes through TruncaCasas before the cast because a binary product can fall just
// short of a whole cent: 1.15 * 100 is 114.99999999999999, which a bare cast would turn into 114.
qint64 centavosTruncados(double v) { return qint64(TruncaCasas(v * 100, 0)); }

} // namespace

// Builds five sections one by one, each left empty when its data is missing, and joins them at the
// end in a fixed order. The data is held by reference, so the clearing before the return acts on
// the driver's record and not on a copy.
QString TVUVuECF::ComporRodape()
{
    TVUVuECFRodape& r = m_ecf->InfoRodapeCupom();
    const TVUVuECFConsumidor& consumidor = m_ecf->Consumidor();
    const QString LF = QStringLiteral("\n");

    // 1. Document references.
    QString referencias;
    // With QuebraLinhaRodape off the references run on without a separator: PreVenda 12 and Dav 34
    // come out as "PV12DAV34". With it on, the break goes in only when something stands before it,
    // so the text never opens with an empty line.
    auto referencia = [&](const QString& texto) {
        if (QuebraLinhaRodape && !referencias.isEmpty())
            referencias += QStringLiteral("\r\n");
        referencias += texto;
    };
    if (!r.MD5().trimmed().isEmpty()) {
        referencias = QStringLiteral("MD-5:") + r.MD5().trimmed();
        // The mark hangs on the MD-5 text: without an MD5 it is not printed, whatever the
        // consumer's data. It also needs a consumer document that has already been sent.
        if (r.NotaLegalDF.Imprimir && !consumidor.Documento().isEmpty() && consumidor.Enviado())
            referencias += QStringLiteral("\"NL\"");
    }
    if (!r.PreVenda.trimmed().isEmpty())
        referencia(QStringLiteral("PV") + r.PreVenda.trimmed());
    if (!r.Dav.trimmed().isEmpty())
        referencia(QStringLiteral("DAV") + r.Dav.trimmed());
    if (!r.DavFarm.trimmed().isEmpty())
        referencia(QStringLiteral("Fórmula manipulada conf. DAV nº : ") + r.DavFarm.trimmed());
    if (!r.DavOs.trimmed().isEmpty())
        referencia(QStringLiteral("DAV-OS") + r.DavOs.trimmed());
    if (!r.NF.trimmed().isEmpty())
        referencia(QStringLiteral("NF:") + r.NF.trimmed());

    // 2. Restaurant.
    QString restaurante;
    if (r.Restaurante.Imprimir) {
        const QString tipo = r.Restaurante.ContaCliente ? QStringLiteral("Conta de Cliente") : QStringLiteral("Mesa");
        // A COO below 1 stands for a table or account without a printed check, and the line then
        // says so instead of giving document numbers.
        if (r.Restaurante.COO < 1) {
            restaurante = LF + tipo + QLatin1Char(' ') + r.Restaurante.Mesa
                          + QStringLiteral(" – SEM EMISSÃO DE CONFERÊNCIA DE ") + tipo.toUpper();
        } else {
            // ECF 1, CER 0 and COO 123 for a table give "ECF:001 - Conf. de Mesa – COO:000123";
            // the CER part appears only for a positive number.
            restaurante = LF + QStringLiteral("ECF:") + digitos(r.Restaurante.ECF, 3) + QStringLiteral(" - Conf. de ") + tipo;
            if (r.Restaurante.CER > 0)
                restaurante += QStringLiteral(" - CER:") + digitos(r.Restaurante.CER, 4);
            restaurante += QStringLiteral(" – COO:") + digitos(r.Restaurante.COO, 6);
        }
    }

    // 3. State programmes: the first that applies.
    QString estado;
    if (r.CupomMania) {
        // The code to send is one run of digits: up to eight of the IE, six of the date, six of
        // the coupon and three of the ECF. Coupon 123 on ECF 1 adds "000123" and "001"; a text
        // that is not a number becomes zeros, as toLongLong gives 0.
        estado = LF + QStringLiteral("CUPOM MANIA, CONCORRA A PRÊMIOS") + LF + QStringLiteral("ENVIE SMS P/ 6789: ")
                 + ExtrairDigitos(m_ecf->GetIE()).left(8) + DataHora().toString(QStringLiteral("ddMMyy"))
                 + digitos(NumCupom().trimmed().toLongLong(), 6) + digitos(NumECF().trimmed().toLongLong(), 3) + LF
                 + QStringLiteral("PROCON: Av. Rio Branco, 25 - Centro–RJ. Tel: 151") + LF
                 + QStringLiteral("ALERJ - Rua da Alfandega, 8 - Tel. 0800 2827060");
    } else if (r.MinasLegal) {
        // The subtotal goes in as whole cents without a separator, so 12.50 is written 1250.
        estado = LF + QStringLiteral("MINAS LEGAL: ") + ExtrairDigitos(CNPJ()) + QLatin1Char(' ')
                 + DataHora().toString(QStringLiteral("ddMMyyyy")) + QLatin1Char(' ')
                 + QString::number(centavosTruncados(Subtotal()));
    } else if (r.ParaibaLegal) {
        estado = LF + QStringLiteral("PARAÍBA LEGAL – RECEITA CIDADÃ") + LF + QStringLiteral("TORPEDO PREMIADO:\n")
                 + ExtrairDigitos(IE()) + QLatin1Char(' ') + DataHora().toString(QStringLiteral("ddMMyyyy"))
                 + QLatin1Char(' ') + NumCupom() + QLatin1Char(' ') + QString::number(centavosTruncados(Subtotal()));
    } else if (r.NotaLegalDF.Imprimir) {
        if (r.NotaLegalDF.ProgramaDeCredito)
            estado = LF + QStringLiteral("ESTABELECIMENTO INCLUÍDO NO PROGRAMA DE\n")
                     + QStringLiteral("CONCESSÃO DE CRÉDITOS - LEI Nº 4.159/2008.");
        // Appended and not assigned, since the credit programme's two lines may already stand in
        // the section.
        estado += LF + QStringLiteral("<n>NOTA LEGAL:</n>") + QStringLiteral(" ICMS = ") + dinheiro(r.NotaLegalDF.ValorICMS)
                  + QStringLiteral(" ISS = ") + dinheiro(r.NotaLegalDF.ValorISS);
    }

    // 4. Approximate taxes. Without a subtotal the percentages are 0.
    QString impostos;
    const TVUVuECFRodapeImposto& im = r.Imposto;
    const bool temAproximado = im.ValorAproximado > 0;
    const double F = im.ValorAproximadoFederal, E = im.ValorAproximadoEstadual, M = im.ValorAproximadoMunicipal;
    // One positive value is enough for the section. The subtotal is asked for only inside, so a
    // footer without taxes does not need it.
    if (temAproximado || F > 0 || E > 0 || M > 0) {
        const double S = Subtotal();
        // A tax of 6.50 on a subtotal of 50.00 gives 13; the test on S also keeps the division
        // from running on zero.
        auto percentual = [S](double v) { return S > 0 ? v / S * 100 : 0.0; };
        const QString fonte = im.Fonte.trimmed().isEmpty() ? QString() : QStringLiteral("\nFonte:") + im.Fonte;
        if (temAproximado) {
            // A custom text gets two arguments here, the total and its percentage, but six in the
            // branch for separate values. Its placeholders must therefore suit the kind of values
            // that were filled in.
            if (!im.Texto.trimmed().isEmpty())
                impostos = FormatarMensagem(im.Texto, {im.ValorAproximado, percentual(im.ValorAproximado)});
            else
                impostos = QStringLiteral("Val.Aprox.Impostos R$") + dinheiro(im.ValorAproximado)
                           + FormatFloat(QStringLiteral("(,#0.00%)"), percentual(im.ValorAproximado), u',', u'.')
                           + (im.Fonte.trimmed().isEmpty() ? QString() : QStringLiteral(" Fonte:") + im.Fonte);
        } else if (!im.Texto.trimmed().isEmpty()) {
            // The order is fixed: federal, state and municipal, each value followed by its
            // percentage.
            impostos = FormatarMensagem(im.Texto, {F, percentual(F), E, percentual(E), M, percentual(M)});
        } else if (!im.ModoCompacto) {
            impostos = QStringLiteral("Você pagou aproximadamente:\nR$ ") + dinheiro(F) + QStringLiteral(" de tributos federais");
            if (E > 0)
                impostos += QStringLiteral("\nR$ ") + dinheiro(E) + QStringLiteral(" de tributos estaduais");
            if (M > 0)
                impostos += QStringLiteral("\nR$ ") + dinheiro(M) + QStringLiteral(" de tributos municipais");
            // What is left after the three taxes is shown as the price of the goods: a subtotal of
            // 100.00 with 10.00, 5.00 and 2.00 leaves 83.00.
            impostos += LF + QStringLiteral("R$ ") + dinheiro(S - (M + (F + E))) + QStringLiteral(" pelos produtos/serviços")
                        + fonte + QLatin1Char(' ') + im.Chave.trimmed();
        } else if (M > 0 && E > 0) {
            impostos = QStringLiteral("Trib aprox R$:") + dinheiro(F) + QStringLiteral(" Fed, ") + dinheiro(E)
                       + QStringLiteral(" Est e ") + dinheiro(M) + QStringLiteral(" Mun") + fonte + QLatin1Char(' ')
                       + im.Chave.trimmed();
        } else {
            // Reached when the state or the municipal value is missing, so at most one of the two
            // parts below is added. The federal value is printed even when it is 0.
            impostos = QStringLiteral("Trib aprox R$:") + dinheiro(F) + QStringLiteral(" Federal");
            if (E > 0)
                impostos += QStringLiteral(", ") + dinheiro(E) + QStringLiteral(" Estadual");
            if (M > 0)
                impostos += QStringLiteral(", ") + dinheiro(M) + QStringLiteral(" Municipal");
            impostos += fonte + QLatin1Char(' ') + im.Chave.trimmed();
        }
    }

    // 5. Vehicle plate.
    const QString placa = r.Placa.trimmed().isEmpty() ? QString() : LF + QStringLiteral("Placa: ") + r.Placa.trimmed();

    QString texto = referencias;
    // Trimming before each break keeps empty sections from leaving blank lines: "PV12" with only a
    // plate behind it becomes "PV12", one break, and the plate line.
    for (const QString& secao : {restaurante, estado, impostos, placa})
        texto = texto.trimmed() + LF + secao.trimmed();
    // Composing the footer uses up the fuel station data, so a caller that needs it must read it
    // before this call. The other footer fields stay as they are.
    r.PostoCombustivel.Clear();
    r.PostoCombustivel.Imprimir = false;
    return texto.trimmed();
}

} // namespace tavoren
