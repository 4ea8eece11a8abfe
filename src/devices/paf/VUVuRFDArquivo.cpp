/*
 * Turns the day's journal into the fixed-width RFD file, and keeps the default table of brands and
 * models. GerarArquivoRFD closes the pending coupon, then writes the identification records E00 to
 * E02, the totals of the Z reduction as E12 and E13, and the journal lines as E14, E15, E16 and
 * E21. The text grows in rfd.tmp, is signed there and copied to ArqRFD; the journal files go only
 * after that copy has worked. Brand and model come from BuscarMarcaModelo, which looks ECF_RFDID
 * up in rfdid.ini.
 */
#include "VUVuRFD.h"

#include "RegistrosRFD.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "platform/FileUtil.h"
#include "platform/IniFile.h"

#include <QFile>

#include <algorithm>

namespace tavoren {

using namespace rfd;

namespace {

// The brands by their code, and the models by brand code and one more character.
const char* const kRFDIDPadrao =
    "[Marcas]\r\n"
    "AO=AOKI\r\n"
    "AS=ASTICK\r\n"
    "BE=BEMATECH\r\n"
    "BT=BETHA\r\n"
    "CH=CHRONOS\r\n"
    "CO=CORISCO\r\n"
    "DR=DARUMA AUTOMACAO\r\n"
    "DT=DATAREGIS\r\n"
    "DA=DIGIARTE\r\n"
    "DS=DIGISAT\r\n"
    "DI=DISMAC\r\n"
    "EA=EAGLE\r\n"
    "EL=ELGIN\r\n"
    "EP=EPSON\r\n"
    "GE=GENERAL\r\n"
    "IB=IBM\r\n"
    "IC=ICASH\r\n"
    "IO=IONICS\r\n"
    "IP=ITAUTEC\r\n"
    "ME=MECAF\r\n"
    "NC=NCR\r\n"
    "PE=PERTO\r\n"
    "PR=PROCOMP\r\n"
    "QL=QUALID\r\n"
    "QT=QUATRO\r\n"
    "RB=ROBOMARKET\r\n"
    "RR=ROR\r\n"
    "SC=SCHALTER\r\n"
    "SD=SID\r\n"
    "SG=SIGTRON\r\n"
    "SI=SONDA\r\n"
    "SW=SWEDA\r\n"
    "TP=TERMOPRINTER\r\n"
    "TR=TRENDS\r\n"
    "UG=UNIGRAPH\r\n"
    "UN=UNISYS\r\n"
    "UR=URANO\r\n"
    "YA=YANCO\r\n"
    "ZT=ZANTHUS\r\n"
    "ZP=ZPM\r\n"
    "\r\n"
    "[Modelos]\r\n"
    "AO1=AOKI MODELO 1\r\n"
    "AS1=ASTICK MODELO 1\r\n"
    "AS2=ASTICK MODELO 2\r\n"
    "BE1=ECF-IF MP-20 FI\r\n"
    "BE2=ECF-IF MP-40 FI\r\n"
    "BE3=ECF-IF MP-25 FI\r\n"
    "BE4=MP-20 FI II\r\n"
    "BE5=MP-40 FI II\r\n"
    "BE6=MP-20 FI II ECF-IF\r\n"
    "BE7=MP-2000 TH FI\r\n"
    "BE8=MP-6000 TH FI\r\n"
    "BE9=MP-7000 TH FI\r\n"
    "BEA=MP-2100 TH FI\r\n"
    "BEB=MP-40 FI II ECF-IF\r\n"
    "BEC=MP-25 FI ECF-IF\r\n"
    "BED=MP-6000 TH FI ECF-IF\r\n"
    "BEE=MP-2000 TH FI ECF-IF\r\n"
    "BEF=MP-7000 TH FI ECF-IF\r\n"
    "BEG=MP-2100 TH FI ECF-IF\r\n"
    "BEH=MP-3000 TH FI\r\n"
    "BEI=MP-3000 TH FI ECF-IF\r\n"
    "BEJ=MP-4000 TH FI\r\n"
    "BT1=BETHA MODELO 1\r\n"
    "CH1=CHRONOS MODELO 1\r\n"
    "CH2=CHRONOS MODELO 2\r\n"
    "CH3=CHRONOS MODELO 3\r\n"
    "CO1=CORISCO MODELO 1\r\n"
    "CO2=CORISCO MODELO 2\r\n"
    "DR1=ECF-IF FS345\r\n"
    "DR2=ECF-IF FS2000\r\n"
    "DR3=ECF-IF FS600\r\n"
    "DR4=ECF-IF FS700\r\n"
    "DR5=ECF-IF MACH 1\r\n"
    "DT1=DATAREGIS MODELO 1\r\n"
    "DT2=DATAREGIS MODELO 2\r\n"
    "DT3=DATAREGIS MODELO 3\r\n"
    "DT4=DATAREGIS MODELO 4\r\n"
    "DT5=DATAREGIS MODELO 5\r\n"
    "DT6=DATAREGIS MODELO 6\r\n"
    "DT7=DATAREGIS MODELO 7\r\n"
    "DT8=DATAREGIS MODELO 8\r\n"
    "DA1=DIGIARTE MODELO 1\r\n"
    "DA2=DIGIARTE MODELO 2\r\n"
    "DS1=DIGISAT MODELO 1\r\n"
    "DI1=DISMAC MODELO 1\r\n"
    "EA1=EAGLE MODELO 1\r\n"
    "EA2=EAGLE MODELO 2\r\n"
    "EA3=EAGLE MODELO 3\r\n"
    "EA4=EAGLE MODELO 4\r\n"
    "EA5=EAGLE MODELO 5\r\n"
    "EA6=EAGLE MODELO 6\r\n"
    "EL1=ECF IF 400 2E\r\n"
    "EL2=ECF IF 400 3E\r\n"
    "EL3=ECF IF 400 4E\r\n"
    "EL4=ECF IF 500\r\n"
    "EL5=ECF IF 600\r\n"
    "EL6=ECF IF 800\r\n"
    "EL7=ECF IF X5\r\n"
    "EL8=ECF IF FIT\r\n"
    "EL9=ECF IF K\r\n"
    "ELA=ECF IF X5 II\r\n"
    "ELB=ECF IF FIT II\r\n"
    "ELC=ECF IF K II\r\n"
    "ELD=ECF IF ST\r\n"
    "EP1=TM-H6000 FB\r\n"
    "EP2=TM-T81 FB\r\n"
    "EP3=TM-T88 FB\r\n"
    "EP4=TM-H6000 FBII\r\n"
    "EP5=TM-T900F\r\n"
    "GE1=GENERAL MODELO 1\r\n"
    "IB1=IBM MODELO 1\r\n"
    "IB2=IBM MODELO 2\r\n"
    "IB3=IBM MODELO 3\r\n"
    "IB4=IBM MODELO 4\r\n"
    "IB5=IBM MODELO 5\r\n"
    "IB6=IBM MODELO 6\r\n"
    "IC1=ICASH MODELO 1\r\n"
    "IO1=IONICS MODELO 1\r\n"
    "IP1=ITAUTEC MODELO 1\r\n"
    "IP2=ITAUTEC MODELO 2\r\n"
    "IP3=ITAUTEC MODELO 3\r\n"
    "IP4=ITAUTEC MODELO 4\r\n"
    "IP5=ITAUTEC MODELO 5\r\n"
    "IP6=ITAUTEC MODELO 6\r\n"
    "IP7=ITAUTEC MODELO 7\r\n"
    "IP8=ITAUTEC MODELO 8\r\n"
    "IP9=ITAUTEC MODELO 9\r\n"
    "IPA=ITAUTEC MODELO 10\r\n"
    "IPB=ITAUTEC MODELO 11\r\n"
    "IPC=ITAUTEC MODELO 12\r\n"
    "ME1=MECAF MODELO 1\r\n"
    "ME2=MECAF MODELO 2\r\n"
    "ME3=MECAF MODELO 3\r\n"
    "NC1=NCR MODELO 1\r\n"
    "NC2=NCR MODELO 2\r\n"
    "NC3=NCR MODELO 3\r\n"
    "NC4=NCR MODELO 4\r\n"
    "NC5=NCR MODELO 5\r\n"
    "NC6=NCR MODELO 6\r\n"
    "PR1=PROCOMP MODELO 1\r\n"
    "PR2=PROCOMP MODELO 2\r\n"
    "PR3=PROCOMP MODELO 3\r\n"
    "PR4=PROCOMP MODELO 4\r\n"
    "QL1=QUALID MODELO 1\r\n"
    "QT1=QUATRO MODELO 1\r\n"
    "QT2=QUATRO MODELO 2\r\n"
    "QT3=QUATRO MODELO 3\r\n"
    "RB1=ROBOMARKET MODELO 1\r\n"
    "RR1=ROR MODELO 1\r\n"
    "SC1=SCHALTER MODELO 1\r\n"
    "SC2=SCHALTER MODELO 2\r\n"
    "SC3=SCHALTER MODELO 3\r\n"
    "SC4=SCHALTER MODELO 4\r\n"
    "SC5=SCHALTER MODELO 5\r\n"
    "SC6=SCHALTER MODELO 6\r\n"
    "SD1=SID MODELO 1\r\n"
    "SD2=SID MODELO 2\r\n"
    "SD3=SID MODELO 3\r\n"
    "SG1=SIGTRON MODELO 1\r\n"
    "SG2=SIGTRON MODELO 2\r\n"
    "SG3=SIGTRON MODELO 3\r\n"
    "SG4=SIGTRON MODELO 4\r\n"
    "SG5=SIGTRON MODELO 5\r\n"
    "SG6=SIGTRON MODELO 6\r\n"
    "SG7=SIGTRON MODELO 7\r\n"
    "SG8=SIGTRON MODELO 8\r\n"
    "SG9=SIGTRON MODELO 9\r\n"
    "SGA=SIGTRON MODELO 10\r\n"
    "SGB=SIGTRON MODELO 11\r\n"
    "SGC=SIGTRON MODELO 12\r\n"
    "SGD=SIGTRON MODELO 13\r\n"
    "SGE=SIGTRON MODELO 14\r\n"
    "SGF=SIGTRON MODELO 15\r\n"
    "SGG=SIGTRON MODELO 16\r\n"
    "SGH=SIGTRON MODELO 17\r\n"
    "SW1=IF S-7000 III\r\n"
    "SW2=IF S-7000 IE\r\n"
    "SW3=IF S-9000 I\r\n"
    "SW4=IF S-9000 IIE\r\n"
    "SW5=IF S-9000 IIIE\r\n"
    "SW6=IF ST100\r\n"
    "SW7=IF ST120\r\n"
    "SW8=IF ST200\r\n"
    "SW9=IF ST1000\r\n"
    "SWA=IF ST1100\r\n"
    "SWB=IF ST1200\r\n"
    "SWC=IF ST2000\r\n"
    "SWD=IF ST2100\r\n"
    "SWE=IF ST2200\r\n"
    "SWF=ST2500\r\n"
    "TR1=TRENDS MODELO 1\r\n"
    "UG1=UNIGRAPH MODELO 1\r\n"
    "UG2=UNIGRAPH MODELO 2\r\n"
    "UN1=UNISYS MODELO 1\r\n"
    "UN2=UNISYS MODELO 2\r\n"
    "UN3=UNISYS MODELO 3\r\n"
    "UN4=UNISYS MODELO 4\r\n"
    "UN5=UNISYS MODELO 5\r\n"
    "UN6=UNISYS MODELO 6\r\n"
    "UR1=URANO MODELO 1\r\n"
    "UR2=URANO MODELO 2\r\n"
    "UR3=URANO MODELO 3\r\n"
    "UR4=URANO MODELO 4\r\n"
    "UR5=URANO MODELO 5\r\n"
    "UR6=URANO MODELO 6\r\n"
    "UR7=URANO MODELO 7\r\n"
    "YA1=YANCO MODELO 1\r\n"
    "YA2=YANCO MODELO 2\r\n"
    "ZT1=1e\r\n"
    "ZT2=2e\r\n"
    "ZT3=IZ10\r\n"
    "ZT4=IZ11\r\n"
    "ZT5=IZ20\r\n"
    "ZT6=IZ21\r\n"
    "ZT7=IZ41\r\n"
    "ZT8=QZ1000\r\n"
    "ZT9=QZ2000\r\n"
    "ZTA=AZ1000\r\n"
    "ZTB=AZ2000\r\n"
    "ZTC=IZ50\r\n"
    "ZTD=IZ51\r\n"
    "ZP1=ZPM MODELO 1\r\n"
    "ZP2=ZPM MODELO 2\r\n";

} // namespace

// The table has two sections: a brand under its two-character code, a model under the brand's code
// plus one more character.
void TVUVuRFD::CriarArqRFDID(const QString& Arquivo)
{
    // A file already there is left as it is, so local additions survive; for the same reason a
    // model added to the table above does not reach folders that already have their rfdid.ini.
    if (Arquivo.isEmpty() || QFile::exists(Arquivo))
        return;
    writeFileAtomically(Arquivo, QByteArray(kRFDIDPadrao), false);
}

// Looks the code up twice, by its first two characters for the brand and by its first three for
// the model. "SW9" finds "SWEDA" and "IF ST1000" and gives "SWEDA | IF ST1000"; "SW" alone gives
// "SWEDA". Characters after the third are ignored. GerarArquivoRFD splits the answer at the bar,
// so the separator must stay the same in both.
QString TVUVuRFD::BuscarMarcaModelo(const QString& Codigo) const
{
    const QString codigo = Codigo.trimmed();
    // With no folder the path below would become "/rfdid.ini", and a single character cannot name
    // a brand.
    if (DirRFD().isEmpty() || codigo.size() <= 1)
        return {};
    const QString arquivo = DirRFD() + QStringLiteral("/rfdid.ini");
    // Comes before the reading, so that the first lookup in a new folder already finds the default
    // table.
    CriarArqRFDID(arquivo);
    const IniFile ini(arquivo);
    QString resposta = ini.readString(QStringLiteral("Marcas"), codigo.left(2));
    if (codigo.size() >= 3) {
        const QString modelo = ini.readString(QStringLiteral("Modelos"), codigo.left(3));
        // A brand whose model is unknown is returned alone, without the bar.
        if (!modelo.isEmpty())
            resposta += QStringLiteral(" | ") + modelo;
    }
    return resposta;
}

// Produces the day file in one pass: collect the data, write rfd.tmp, sign it, put it in place,
// clear the journal. An exception before the final removal leaves the journal files where they
// are, so the call can be repeated.
void TVUVuRFD::GerarArquivoRFD()
{
    // Must come first: it moves the coupon of cupom.ini into the journal files, which are read
    // further down.
    FecharCupom();
    // The order matters, as the record types are matched to these names by position; the same list
    // says which files are removed at the end.
    const QStringList diarios = {QStringLiteral("e14.txt"), QStringLiteral("e15.txt"), QStringLiteral("e16.txt"),
                                 QStringLiteral("e21.txt")};
    const QString pasta = DirECFLog + u'/';
    const bool temRZ = !ArqReducaoZ.isEmpty() && QFile::exists(ArqReducaoZ);
    // With no Z reduction, no cupom.ini and no journal file there is nothing to report, and an
    // ArqRFD written earlier stays untouched.
    if (!temRZ && !QFile::exists(pasta + QStringLiteral("cupom.ini"))
        && std::none_of(diarios.begin(), diarios.end(), [&](const QString& a) { return QFile::exists(pasta + a); }))
        return;

    // Without the reduction file an empty INI stands in, so the readers below work in both cases
    // and E01 and E02 need no branches of their own.
    const IniFile rz = temRZ ? IniFile(ArqReducaoZ) : IniFile::fromText({});
    auto rzTexto = [&rz](const char* s, const char* k) { return rz.readString(QLatin1String(s), QLatin1String(k)); };
    auto rzValor = [&](const char* s, const char* k) { return LerNumero(rzTexto(s, k)); };
    auto rzInteiro = [&](const char* s, const char* k) { return qint64(LerNumero(rzTexto(s, k))); };

    const QString marcaModelo = BuscarMarcaModelo(ECF_RFDID);
    // "SWEDA | IF ST1000" is cut at the bar into "SWEDA" and "IF ST1000", the trimming taking the
    // spaces around it. An answer without a bar is all brand and leaves the model empty.
    const qsizetype barra = marcaModelo.indexOf(u'|');
    const QString marca = (barra >= 0 ? marcaModelo.left(barra) : marcaModelo).trimmed();
    const QString modelo = barra >= 0 ? marcaModelo.mid(barra + 1).trimmed() : QString();

    const QString serie = Texto(NumSerieECF, 20);
    const QChar ultimo = NumSerieECF.isEmpty() ? u' ' : NumSerieECF.back();
    // One column is kept for a letter that ends the serial number: a serial ending in "A" gives
    // "A", one ending in "7" gives a space. The limit of 128 keeps accented letters out, which
    // isLetter would accept. An empty serial also gives a space, without calling back() on an
    // empty string.
    const QString mfAdicional = ultimo.unicode() < 128 && ultimo.isLetter() ? QString(ultimo) : QStringLiteral(" ");
    const QString usuario = Inteiro(CONT_NumUsuario, 2);
    const QString identificacao = serie + mfAdicional + Texto(modelo, 20) + usuario;
    // The same prefix for journal lines whose hash does not match: the spaces of the model field
    // become question marks, "MP-20 FI II" turning into "MP-20?FI?II". One character replaces one,
    // so the columns after it do not move.
    const QString identificacaoMarcada = serie + mfAdicional + Texto(modelo, 20).replace(u' ', u'?') + usuario;
    const QString dia = m_diaMov.toString(QStringLiteral("yyyyMMdd"));
    const QString crlf = QStringLiteral("\r\n");

    QString versao;
    int numECF = 1;
    // The printer is asked only while active, and each question has its own try block: a failed
    // version stays empty, a failed number stays 1, and the file is written all the same.
    if (m_ecf && m_ecf->Ativo()) {
        try {
            versao = m_ecf->NumVersao();
        } catch (const std::exception&) {
        }
        try {
            bool ok = false;
            numECF = m_ecf->NumECF().trimmed().toInt(&ok);
            // toInt has put 0 in numECF when the text is not a number, so the default has to be
            // set again.
            if (!ok)
                numECF = 1;
        } catch (const std::exception&) {
        }
    }

    // Writing beside the journal keeps a half-written file away from ArqRFD; Truncate discards
    // what an interrupted run may have left.
    const QString trabalho = pasta + QStringLiteral("rfd.tmp");
    QFile saida(trabalho);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EVUVuRFD(QStringLiteral("Erro ao criar o arquivo: ") + trabalho + QStringLiteral(" - ") + saida.errorString());
    // Latin-1 gives one byte per character, so widths counted in characters are also widths in the
    // file. A character outside Latin-1 would not survive the conversion.
    auto escrever = [&](const QString& registro) {
        const QByteArray b = (registro + crlf).toLatin1();
        if (saida.write(b) != b.size())
            throw EVUVuRFD(QStringLiteral("Erro ao gravar o arquivo: ") + trabalho);
    };

    escrever(QStringLiteral("E00") + serie + mfAdicional + usuario + QStringLiteral("ECF-IF ") + Texto(marca, 20)
             + Texto(modelo, 20) + Algarismos(Digitos(SH_COO), 6) + Algarismos(SH_NumeroAplicativo, 2)
             + Algarismos(Digitos(SH_CNPJ), 14) + Algarismos(Digitos(SH_IE), 14) + Algarismos(Digitos(SH_IM), 14)
             + Texto(SH_RazaoSocial, 40) + Texto(SH_NomeAplicativo, 40) + Texto(SH_VersaoAplicativo, 10)
             + Texto(SH_Linha1, 42) + Texto(SH_Linha2, 42));
    const QString crz = Inteiro(rzInteiro("ECF", "NumCRZ"), 6);
    // The reduction number and the day each appear twice, as start and end of a period that here
    // is a single day. A missing date is filled with 14 blanks, the length of yyyyMMddhhmmss, to
    // hold the columns in place.
    escrever(QStringLiteral("E01") + serie + mfAdicional + QStringLiteral("ECF-IF ") + Texto(marca, 20) + Texto(modelo, 20)
             + Texto(versao, 10)
             + (ECF_DataHoraSwBasico.isValid() ? ECF_DataHoraSwBasico.toString(QStringLiteral("yyyyMMddhhmmss"))
                                               : QString(14, u' '))
             + Inteiro(numECF, 3) + Algarismos(CONT_CNPJ, 14) + QStringLiteral("ALT") + crz + crz + dia + dia
             + Texto(QStringLiteral("01.00.00"), 8) + Texto(VersaoAtoCotepe, 15));
    // Here a missing registration date is filled with 14 zeros, not with blanks as in E01. The
    // grand total is written in cents, without a decimal separator.
    escrever(QStringLiteral("E02") + serie + mfAdicional + Texto(modelo, 20) + Algarismos(CONT_CNPJ, 14)
             + Texto(CONT_IE, 14) + Texto(CONT_RazaoSocial, 40) + Texto(CONT_Endereco, 120)
             + (CONT_DataHoraCadastro.isValid() ? CONT_DataHoraCadastro.toString(QStringLiteral("yyyyMMddhhmmss"))
                                                : QString(14, u'0'))
             + Inteiro(CONT_CROCadastro, 6) + Inteiro(Centavos(rzValor("Totalizadores", "GrandeTotal")), 18) + usuario);

    if (temRZ) {
        // When the reduction carries no time of issue, the device clock's present time takes its
        // place.
        QString emissao = rzTexto("ECF", "DataHoraEmissao");
        if (emissao.isEmpty())
            emissao = AgoraDispositivo().toString(QStringLiteral("yyyyMMddhhmmss"));
        escrever(QStringLiteral("E12") + identificacao + crz + Inteiro(rzInteiro("ECF", "NumCOO"), 6)
                 + Inteiro(rzInteiro("ECF", "NumCRO"), 6) + dia + Texto(emissao, 14)
                 + Inteiro(Centavos(rzValor("Totalizadores", "VendaBruta")), 14) + QStringLiteral("N"));
        // The totals are gathered first and written later because they have to be sorted. Each
        // entry is a code of 7 columns followed by the value in cents in 13.
        QStringList totais;
        auto total = [&](const QString& codigo, double valor) {
            totais << Texto(codigo, 7) + Inteiro(Centavos(valor), 13);
        };
        total(QStringLiteral("F1"), rzValor("OutrasICMS", "TotalSubstituicaoTributaria"));
        total(QStringLiteral("I1"), rzValor("OutrasICMS", "TotalIsencao"));
        total(QStringLiteral("N1"), rzValor("OutrasICMS", "TotalNaoTributado"));
        total(QStringLiteral("AT"), rzValor("Totalizadores", "TotalAcrescimos"));
        total(QStringLiteral("DT"), rzValor("Totalizadores", "TotalDescontos"));
        total(QStringLiteral("Can-T"), rzValor("Totalizadores", "TotalCancelamentos"));
        const QStringList aliquotas = rz.keys(QStringLiteral("Aliquotas"));
        // Rates are numbered anew by their position: a key such as "07T1800" listed first loses
        // its "07" and goes out as number 1 followed by "T1800". Two digits and five characters
        // fill the 7 columns of the code.
        for (int i = 0; i < aliquotas.size(); ++i)
            total(Inteiro(i + 1, 2) + aliquotas[i].mid(2, 5),
                  LerNumero(rz.readString(QStringLiteral("Aliquotas"), aliquotas[i])));
        total(QStringLiteral("OPNF"), rzValor("Totalizadores", "TotalNaoFiscal"));
        // Digits sort before letters, so the numbered rates come first, then AT, Can-T, DT, F1,
        // I1, N1 and OPNF.
        std::sort(totais.begin(), totais.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString& t : totais)
            escrever(QStringLiteral("E13") + identificacao + crz + t);
    }

    // Runs parallel to diarios: position 0 pairs "E14" with e14.txt, position 3 "E21" with
    // e21.txt. A new journal file needs an entry at the same position in both.
    const char* tipos[] = {"E14", "E15", "E16", "E21"};
    for (int i = 0; i < diarios.size(); ++i) {
        QFile diario(pasta + diarios[i]);
        if (!diario.open(QIODevice::ReadOnly))
            continue;
        while (!diario.atEnd()) {
            QString linha = QString::fromLatin1(diario.readLine());
            // The line end is not part of the journal line; it is cut before the hash is checked,
            // and escrever adds a new one.
            while (linha.endsWith(u'\n') || linha.endsWith(u'\r'))
                linha.chop(1);
            if (linha.isEmpty())
                continue;
            // Also shortens linha by its hash, so it must run before the record is put together. A
            // line that fails the check is still written, under the marked prefix.
            const bool confere = VerificarHashLinha(linha);
            escrever(QLatin1String(tipos[i]) + (confere ? identificacao : identificacaoMarcada) + linha);
        }
    }
    // QFile buffers its writes, so a full disk may show only here; the check comes before anything
    // is signed or removed.
    if (!saida.flush())
        throw EVUVuRFD(QStringLiteral("Erro ao gravar o arquivo: ") + trabalho);
    // The signing step gets the file by its path, so the handle is closed first.
    saida.close();

    // A handler set in OnCalcEAD replaces the built-in signing completely, and OnGetKeyRSA is then
    // not passed on. Either way signing follows the last record, since the signature has to cover
    // all of them.
    if (OnCalcEAD) {
        OnCalcEAD(trabalho);
    } else {
        m_ead.OnGetChavePrivada = OnGetKeyRSA;
        m_ead.AssinarArquivoComEAD(trabalho, false);
    }

    CriarDir(DirECFMes);
    // QFile::copy refuses to overwrite, so the earlier day file has to go first.
    QFile::remove(ArqRFD);
    if (!QFile::copy(trabalho, ArqRFD))
        throw EVUVuRFD(QStringLiteral("Erro ao gravar o arquivo: ") + ArqRFD);
    // Reached only after a successful copy. cupom.ini is not in the list and stays in the folder.
    QFile::remove(trabalho);
    for (const QString& a : diarios)
        QFile::remove(pasta + a);
}

} // namespace tavoren
