// The RFD writer linked to the fiscal printer component on the simulated printer of a pseudo-terminal: a fiscal day
// journalled and turned into the signed day file, the journal's seals, a coupon reloaded after a restart, the last
// coupon cancelled after a report, the pre-check's messages and the folder names.
#include "devices/devicelayer/VUVuUtil.h"
#include "devices/paf/ChavesPAF.h"
#include "devices/paf/VUVuRFD.h"
#include "framework/data/PastaPrograma.h"
#include "platform/IniFile.h"
#include "tests/devices/ECFSimulado.h"
#include "tests/devices/paf/PAFTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/GoldenTeste.h"

#include <QDir>

namespace tavoren::test {
namespace {

const char* const kIniRFD = "[ECF]\r\n"
                            "DiaMov=20260302\r\n"
                            "CROAtual=1\r\n"
                            "RFDID=BE6\r\n"
                            "VersaoAtoCotepe=PC5207 01.00.00\r\n"
                            "DataHoraSwBasico=20250101080000\r\n"
                            "[CONTRIBUINTE]\r\n"
                            "Nome=MERCADO TESTE LTDA\r\n"
                            "CNPJ=11222333000181\r\n"
                            "IE=0734567890012\r\n"
                            "Endereco=RUA DAS FLORES, 100 - BRASILIA DF\r\n"
                            "NumUsuario=1\r\n"
                            "DataHoraCadastro=20250110090000\r\n"
                            "CROCadastro=1\r\n"
                            "GTCadastro=0\r\n";

class RFD : public ECFSimulado {
protected:
    void SetUp() override
    {
        ECFSimulado::SetUp();
        acelerado = InstalarRelogioDispositivo(&relogio);
        dadosAnterior = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(pasta.filePath(QStringLiteral("dados"))));
        impressora.Alterar([](TEstadoImpressoraSimulada& e) {
            e.DataHora = QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15));
            e.DataMovimento = QDate(2026, 3, 2);
        });
        dirRFD = pasta.filePath(QStringLiteral("RFD"));
        pastaECF = dirRFD + QStringLiteral("/SIM00123.45");
        configurar(rfd);
    }
    void TearDown() override
    {
        ECFSimulado::TearDown();
        InstalarRelogioDispositivo(acelerado);
        qputenv("XDG_DATA_HOME", dadosAnterior);
    }
    void configurar(TVUVuRFD& r)
    {
        r.SetDirRFD(dirRFD + u'/');
        r.SH_RazaoSocial = QStringLiteral("ORVANE SISTEMAS LTDA");
        r.SH_CNPJ = QStringLiteral("12345678000195");
        r.SH_IE = QStringLiteral("0712345600111");
        r.SH_IM = QStringLiteral("98765");
        r.SH_NomeAplicativo = QStringLiteral("TAVOREN");
        r.SH_NumeroAplicativo = QStringLiteral("1");
        r.SH_VersaoAplicativo = QStringLiteral("13.3.2");
        r.SetECF(&ecf);
    }
    void prepararIni()
    {
        QDir().mkpath(pastaECF);
        GravarArquivo(pastaECF + QStringLiteral("/VUVuRFD.ini"), kIniRFD);
    }
    QString diario(const char* nome) const
    {
        return QString::fromLatin1(LerArquivo(pastaECF + QStringLiteral("/log/") + QLatin1String(nome)));
    }
    // One coupon of the day: two items (one discounted), a discount on the subtotal, two payments.
    void cupom()
    {
        ecf.AbreCupom(QStringLiteral("123.456.789-09"), QStringLiteral("JOSE DA SILVA"));
        ecf.VendeItem(QStringLiteral("7891000100103"), QStringLiteral("ARROZ TIPO 1 5KG"), QStringLiteral("18"), 1.5, 10,
                      10, QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"));
        ecf.VendeItem(QStringLiteral("22"), QStringLiteral("ACUCAR"), QStringLiteral("ff"), 0.125, 4.4, 0, QStringLiteral("KG"));
        ecf.SubtotalizaCupom(-1);
        ecf.EfetuaPagamento(QStringLiteral("01"), 10);
        ecf.EfetuaPagamento(QStringLiteral("02"), 3.05);
        ecf.FechaCupom();
    }
    void relatorio()
    {
        ecf.AbreRelatorioGerencial();
        ecf.LinhaRelatorioGerencial(QStringLiteral("FECHAMENTO DO CAIXA"));
        ecf.FechaRelatorio();
    }
    QString arquivoDia() const { return pastaECF + QStringLiteral("/202603/") + NomeArqCAT52(QStringLiteral("BE6"), QStringLiteral("SIM0012345"), QDate(2026, 3, 2)); }

    TRelogioCalendario relogio;
    const IRelogioDispositivo* acelerado = nullptr;
    QByteArray dadosAnterior;
    QString dirRFD, pastaECF;
    TVUVuRFD rfd;
};

QString mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EVUVuException& e) {
        return e.message();
    } catch (const EVUVuECFErro& e) {
        return e.Mensagem();
    }
    return {};
}

TEST_F(RFD, DiaDeCuponsRelatorioEReducaoDaOArquivoAssinadoDoGolden)
{
    prepararIni();
    ecf.Ativar();
    ASSERT_TRUE(rfd.Ativo());
    cupom();
    // The coupon's payments reach the journal only when the coupon is moved out.
    EXPECT_TRUE(diario("e21.txt").isEmpty());
    relatorio();
    EXPECT_EQ(diario("e21.txt").count(QStringLiteral("\r\n")), 2);
    cupom();
    ecf.ReducaoZ();

    const QByteArray dia = LerArquivo(arquivoDia());
    ASSERT_FALSE(dia.isEmpty()) << arquivoDia().toStdString();
    ConferirGolden(dia, CaminhoFonte(TAVOREN_GOLDEN_DEVICES) + QStringLiteral("/rfd_dia.txt"));
    // Signed with the configured default key; the journal is gone, the day's closing data stays.
    EXPECT_TRUE(EADConfere(pasta.path(), dia, ChavePublica(pasta.path(), LerArquivo(ArquivoPastaDados(QStringLiteral("paf/ead.pem"))))));
    for (const char* nome : {"e14.txt", "e15.txt", "e16.txt", "e21.txt", "cupom.ini", "rfd.tmp"})
        EXPECT_FALSE(QFile::exists(pastaECF + QStringLiteral("/log/") + QLatin1String(nome))) << nome;
    EXPECT_TRUE(QFile::exists(pastaECF + QStringLiteral("/202603/rz260302.ini")));
}

TEST_F(RFD, LinhaEditadaAMaoMarcaOModeloComInterrogacao)
{
    prepararIni();
    ecf.Ativar();
    cupom();
    relatorio();
    QString e14 = diario("e14.txt");
    ASSERT_FALSE(e14.isEmpty());
    e14[20] = e14[20] == u'9' ? u'8' : u'9';  // a digit of the subtotal
    GravarArquivo(pastaECF + QStringLiteral("/log/e14.txt"), e14.toLatin1());
    QString linha = e14.trimmed();
    EXPECT_FALSE(rfd.VerificarHashLinha(linha));
    ecf.ReducaoZ();
    const QStringList registros = QString::fromLatin1(LerArquivo(arquivoDia())).split(QStringLiteral("\r\n"));
    const QString modelo = QStringLiteral("MP-20 FI II ECF-IF").leftJustified(20);
    for (const QString& r : registros) {
        if (r.startsWith(QLatin1String("E14")))
            EXPECT_EQ(r.mid(24, 20), QString(modelo).replace(u' ', u'?')) << r.toStdString();
        else if (r.startsWith(QLatin1String("E15")) || r.startsWith(QLatin1String("E16")))
            EXPECT_EQ(r.mid(24, 20), modelo) << r.toStdString();
    }
}

TEST_F(RFD, ReinicioComCupomAbertoORecarrega)
{
    prepararIni();
    ecf.Ativar();
    ecf.AbreCupom(QStringLiteral("123.456.789-09"), QStringLiteral("JOSE DA SILVA"));
    ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("18"), 2, 5.5, 1.5, QStringLiteral("UN"),
                  QStringLiteral("$"), QStringLiteral("D"));
    ecf.VendeItem(QStringLiteral("2"), QStringLiteral("FEIJAO"), QStringLiteral("18"), 1, 8, 0.5, QStringLiteral("UN"),
                  QStringLiteral("$"), QStringLiteral("A"));
    ecf.VendeItem(QStringLiteral("3"), QStringLiteral("SAL"), QStringLiteral("ff"), 1, 2);
    rfd.CancelaItemVendido(3);
    rfd.CancelaItemVendido(0);   // no such item: nothing changes
    rfd.CancelaItemVendido(9);
    ecf.SubtotalizaCupom(0.7);
    ecf.EfetuaPagamento(QStringLiteral("01"), 20);
    ecf.Desativar();
    EXPECT_FALSE(rfd.Ativo());
    EXPECT_TRUE(rfd.Cupom().Itens.empty());

    TVUVuRFD outro;
    configurar(outro);
    ecf.Ativar();
    ASSERT_TRUE(outro.Ativo());
    const TVUVuRFDCupom& c = outro.Cupom();
    EXPECT_EQ(c.NomeConsumidor, QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(c.DoctoConsumidor, QStringLiteral("12345678909"));
    EXPECT_EQ(c.COO, 101);
    EXPECT_EQ(c.CCF, 1);
    EXPECT_DOUBLE_EQ(c.Acrescimo, 0.7);
    ASSERT_EQ(c.Itens.size(), 3u);
    EXPECT_DOUBLE_EQ(c.Itens[0].Desconto, 1.5);
    EXPECT_DOUBLE_EQ(c.Itens[0].Acrescimo, 0);
    EXPECT_DOUBLE_EQ(c.Itens[1].Acrescimo, 0.5);
    EXPECT_EQ(c.Itens[0].Aliquota, QStringLiteral("01T1800"));
    EXPECT_EQ(c.Itens[2].Aliquota, QStringLiteral("F1"));
    EXPECT_EQ(c.Itens[2].Cancelado(), u'S');
    EXPECT_EQ(c.Itens[1].Cancelado(), u'N');
    ASSERT_EQ(c.Pagamentos.size(), 1u);
    EXPECT_EQ(c.Pagamentos[0].Descricao, QStringLiteral("DINHEIRO"));
    EXPECT_DOUBLE_EQ(c.Pagamentos[0].ValorPago, 20);
}

TEST_F(RFD, CancelarOUltimoCupomDepoisDeUmRelatorioReselaAE14)
{
    prepararIni();
    ecf.Ativar();
    cupom();
    relatorio();
    const QString antes = diario("e14.txt").trimmed();
    ASSERT_EQ(antes.mid(76, 1), QStringLiteral("N"));
    ecf.CancelaCupom();
    QString depois = diario("e14.txt").trimmed();
    EXPECT_EQ(depois.count(QStringLiteral("\r\n")), 0) << "still one coupon line";
    EXPECT_EQ(depois.mid(76, 1), QStringLiteral("S"));
    EXPECT_EQ(depois.left(76), antes.left(76));
    EXPECT_NE(depois, antes);
    EXPECT_TRUE(rfd.VerificarHashLinha(depois)) << "sealed again";

    // A coupon cancelled while it is still in cupom.ini is journalled cancelled.
    cupom();
    ecf.CancelaCupom();
    const QStringList linhas = diario("e14.txt").trimmed().split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[1].mid(76, 1), QStringLiteral("S"));
    EXPECT_FALSE(QFile::exists(pastaECF + QStringLiteral("/log/cupom.ini")));

    // With no coupon in cupom.ini a payment is a non-fiscal receipt's: journalled at once, with the printer's COO.
    const qsizetype antesPagamento = diario("e21.txt").count(QStringLiteral("\r\n"));
    rfd.EfetuaPagamento(QStringLiteral("DINHEIRO DO CAIXA 01"), 5);
    const QStringList pagamentos = diario("e21.txt").trimmed().split(QStringLiteral("\r\n"));
    EXPECT_EQ(pagamentos.size(), antesPagamento + 1);
    // The printer's COO: the coupons, the report and the last coupon's cancellation took one each.
    EXPECT_TRUE(pagamentos.last().startsWith(QStringLiteral("000105000002000000DINHEIRO DO CAI0000000000500N")))
        << pagamentos.last().toStdString();
}

TEST_F(RFD, SemIniOAtivarCriaEAVerificacaoPedeOQueFalta)
{
    ecf.Ativar();
    ASSERT_TRUE(rfd.Ativo());
    const IniFile ini(pastaECF + QStringLiteral("/VUVuRFD.ini"));
    EXPECT_EQ(ini.readString(QStringLiteral("CONTRIBUINTE"), QStringLiteral("CNPJ")), QStringLiteral("11222333000181"));
    EXPECT_EQ(ini.readString(QStringLiteral("CONTRIBUINTE"), QStringLiteral("IE")), QStringLiteral("0734567890012"));
    EXPECT_EQ(ini.readString(QStringLiteral("ECF"), QStringLiteral("CROAtual")), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("ECF"), QStringLiteral("RFDID")), QStringLiteral("SM"));
    EXPECT_EQ(ini.readString(QStringLiteral("ECF"), QStringLiteral("DiaMov")), QStringLiteral("20260302"));
    EXPECT_EQ(ini.readString(QStringLiteral("ECF"), QStringLiteral("VersaoAtoCotepe")), QStringLiteral("PC5207 01.00.00"));
    EXPECT_EQ(ini.readString(QStringLiteral("ECF"), QStringLiteral("DataHoraSwBasico")), QStringLiteral("YYYYMMDDhhnnss"));
    EXPECT_TRUE(QFile::exists(dirRFD + QStringLiteral("/rfdid.ini")));

    const QString esperado =
        QStringLiteral("Arquivo \"VUVuRFD.ini\" não configurado corretamente\r\n") + pastaECF
        + QStringLiteral("/VUVuRFD.ini\r\n\r\n") + QStringLiteral("RFDID (SM) não encontrado.\r\nConsulte o arquivo:\r\n")
        + dirRFD + QStringLiteral("/rfdid.ini\r\n\r\n")
        + QStringLiteral("Razão Social, Endereço, \r\ndo Contribuinte, não definido(s).\r\n"
                         "(Obtenha esses dados no Cabeçalho da Leitura X)\r\n\r\n"
                         "Numero de Usuário, \r\nData/Hora do Cadastro, \r\nCRO no momento do Cadastro, \r\n"
                         "do Usuário atual do ECF, não definido(s).\r\n"
                         "(Obtenha esses dados a partir de uma Leitura da Memória Fiscal)");
    EXPECT_EQ(mensagem([&] { ecf.AbreCupom(); }), esperado);
    EXPECT_EQ(impressora.Estado().Estado, 'L') << "refused before the printer was asked";

    rfd.SH_NomeAplicativo.clear();
    EXPECT_TRUE(mensagem([&] { ecf.LeituraX(); }).startsWith(QLatin1String("Dados da Software House incompletos.")));
    EXPECT_EQ(mensagem([&] { rfd.SetDirRFD(QStringLiteral("/outro")); }),
              QStringLiteral("DirRFD não pode ser modificado com o VUVuRFD Ativo"));
}

TEST_F(RFD, DiaNovoGeraOArquivoDoDiaAnteriorAntesDoPrimeiroDocumento)
{
    prepararIni();
    ecf.Ativar();
    cupom();
    // The computer's date moves on while the printer still reports the day: nothing is generated.
    relogio.agora = QDateTime(QDate(2026, 3, 3), QTime(8, 0));
    relatorio();
    EXPECT_FALSE(QFile::exists(arquivoDia()));
    // The printer reports the new day: the next document closes the old one first.
    impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.DataMovimento = QDate(2026, 3, 3); });
    relatorio();
    const QString dia = QString::fromLatin1(LerArquivo(arquivoDia()));
    EXPECT_EQ(dia.count(QStringLiteral("\r\nE14")), 1);
    EXPECT_EQ(dia.count(QStringLiteral("\r\nE16")), 1) << "the first report only";
    EXPECT_EQ(rfd.DiaMov(), QDate(2026, 3, 3));
    EXPECT_EQ(diario("e16.txt").count(QStringLiteral("\r\n")), 1) << "the new day's report";
    EXPECT_EQ(IniFile(pastaECF + QStringLiteral("/VUVuRFD.ini")).readString(QStringLiteral("ECF"), QStringLiteral("DiaMov")),
              QStringLiteral("20260303"));
}

TEST_F(RFD, TotalizadoresDaReducaoEmOrdemEDiaSemReducao)
{
    prepararIni();
    ecf.Ativar();
    GravarArquivo(rfd.ArqReducaoZ, "[ECF]\r\nNumCRZ=000007\r\nNumCOO=000321\r\nNumCRO=000002\r\n"
                                  "DataHoraEmissao=20260302220000\r\n"
                                  "[Totalizadores]\r\nVendaBruta=1234,56\r\nGrandeTotal=98765.43\r\nTotalAcrescimos=1,5\r\n"
                                  "TotalCancelamentos=2,25\r\nTotalDescontos=0,125\r\n"
                                  "[Aliquotas]\r\n01T1800 = 100,50\r\n02S0500 = 3\r\n"
                                  "[OutrasICMS]\r\nTotalSubstituicaoTributaria=7\r\n");
    rfd.GerarArquivoRFD();
    QStringList registros = QString::fromLatin1(LerArquivo(arquivoDia())).split(QStringLiteral("\r\n"));
    ASSERT_GE(registros.size(), 4);
    EXPECT_TRUE(registros.takeLast().startsWith(QLatin1String("EAD")));
    QStringList tipos, e13;
    for (const QString& r : registros) {
        tipos << r.left(3);
        if (r.startsWith(QLatin1String("E13")))
            e13 << r.mid(52);
    }
    EXPECT_EQ(tipos, (QStringList{"E00", "E01", "E02", "E12", "E13", "E13", "E13", "E13", "E13", "E13", "E13", "E13",
                                  "E13"}));
    EXPECT_EQ(e13, (QStringList{"01T1800" "0000000010050", "02S0500" "0000000000300", "AT     0000000000150",
                                "Can-T  0000000000225", "DT     0000000000012", "F1     0000000000700",
                                "I1     0000000000000", "N1     0000000000000", "OPNF   0000000000000"}))
        << "sorted ignoring case; 0,125 is 12 cents (halves to even)";
    EXPECT_EQ(registros[1].mid(115, 12), QStringLiteral("000007000007"));
    EXPECT_EQ(registros[2].right(20), QStringLiteral("00000000000987654301"));
    EXPECT_EQ(registros[3].mid(46, 36), QStringLiteral("000007000321000002202603022026030222"));

    // A day journalled without its closing data: no E12 or E13, CRZ and grand total 0; the earlier file replaced.
    QFile::remove(rfd.ArqReducaoZ);
    cupom();
    rfd.GerarArquivoRFD();
    registros = QString::fromLatin1(LerArquivo(arquivoDia())).split(QStringLiteral("\r\n"));
    tipos.clear();
    for (const QString& r : registros)
        tipos << r.left(3);
    EXPECT_EQ(tipos, (QStringList{"E00", "E01", "E02", "E14", "E15", "E15", "E21", "E21", "EAD"}));
    EXPECT_EQ(registros[1].mid(115, 12), QStringLiteral("000000000000"));
    EXPECT_EQ(registros[2].right(20), QStringLiteral("00000000000000000001"));
}

TEST(RFDPastas, NomeDaPastaDoECFE8Ponto3)
{
    struct Caso {
        const char* serie;
        const char* pasta;
    };
    for (const Caso& c : {Caso{"BE091234567890", "91234567.890"}, Caso{"SIM0012345", "SIM00123.45"},
                          Caso{"ABC12345", "ABC12345"}, Caso{"X1", "X1"}})
        EXPECT_EQ(TVUVuRFD::NomePastaECF(QLatin1String(c.serie)), QLatin1String(c.pasta)) << c.serie;
}

} // namespace
} // namespace tavoren::test
