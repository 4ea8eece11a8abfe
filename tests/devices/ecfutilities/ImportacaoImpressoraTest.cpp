// The printer data imports into the fiscal-book tables: the Sintegra records and their conversions, the EFD block C
// records, the replacement of an earlier import in one transaction with the file, and the monthly import from the
// printer.

#include "UtilitarioECFTeste.h"
#include "devices/bematech/VUVuECFBematech.h"
#include "fiscalbooks/printerimports/UnImportacaoSPEDECF.h"
#include "fiscalbooks/printerimports/UnImportacaoSintegraECF.h"
#include "framework/data/EventosConsulta.h"
#include "tests/support/ImpressoraSimulada.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

namespace tavoren::test {
namespace {

class ImportacaoImpressoraTest : public UtilitarioECFTeste {
protected:
    QString arquivo(const QString& nome, const QString& texto)
    {
        const QString f = pasta.filePath(nome);
        QFile a(f);
        EXPECT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate));
        a.write(texto.toLatin1());
        return f;
    }
    // The records of a day of printer "SERIE1" in the fixed-width layout.
    static QString cab(const char* tipo) { return QLatin1String(tipo) + QStringLiteral("20250301") + QStringLiteral("SERIE1").leftJustified(20); }
    void importarSintegra(const QString& f, std::initializer_list<int> respostasSim = {mrYes})
    {
        for (int r : respostasSim)
            respostas.Responder(r);
        ImportarArquivoSintegra(3, 2025, f, QStringLiteral("SERIE1"));
    }
    // Each query's rows as `linhas` gives them.
    void conferirConsultas(std::initializer_list<std::pair<const char*, const char*>> casos)
    {
        for (const auto& [consulta, esperado] : casos)
            EXPECT_EQ(linhas(QString::fromLatin1(consulta)), QString::fromLatin1(esperado)) << consulta;
    }
    QTemporaryDir pasta;
};

TEST_F(ImportacaoImpressoraTest, SintegraRecordsAreConvertedAsTheLayoutSays)
{
    auto c = [](const char* texto, int largura) { return QString::fromLatin1(texto).leftJustified(largura); };
    auto n = [](const char* digitos, int largura) { return QString::fromLatin1(digitos).rightJustified(largura, u'0'); };
    const QString f = arquivo(
        QStringLiteral("s.txt"),
        QStringList{cab("60M") + "0012D" + n("100", 6) + n("120", 6) + n("1", 6) + "000" + n("30050", 16) +
                        n("150000", 16),
                    cab("60A") + "CANC" + n("1000", 12), cab("60A") + "I   " + n("500", 12),
                    cab("60A") + "1700" + n("30050", 12),
                    cab("60D") + c("100", 14) + n("2000", 13) + n("2200", 16) + n("10000", 16) + "1700" + n("", 13),
                    cab("60D") + c("101", 14) + n("1000", 13) + n("1009", 16) + n("1009", 16) + "0700" + n("", 13),
                    cab("60I") + "2D" + n("118", 6) + "001" + c("102", 14) + n("2000", 13) + n("1100", 13) +
                        n("10000", 12) + "1700" + n("", 12),
                    QStringLiteral("60R032025") + c("100", 14) + n("2000", 13) + n("2200", 16) + n("2200", 16) + "1700",
                    QStringLiteral("752025030120250331") + c("1 2", 14) + "10063021" + c("ARROZ", 53) + c("FD", 6) +
                        n("", 5) + "1700" + n("", 5) + n("", 13),
                    QStringLiteral("90 outra linha que nao se importa")}
            .join(QStringLiteral("\r\n")));
    importarSintegra(f);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Arquivo importado com sucesso."));

    conferirConsultas({
        {"select sint60m_tip, sint60m_subtip, sint60m_dtemi::date, sint60m_numserie, sint60m_numordem, "
         "sint60m_contadorfdia, sint60m_valorvendabruta, sint60m_totalgeral from sint60m",
         "60,M,2025-03-01,SERIE1              ,1,120,300.50,1500.00"},
        // A code that is not a number is read as 12 %; CANC marks the row cancelled, I exempt.
        {"select sint60a_staliq, sint60a_excluido, sint60a_isento, sint60a_totalparcial from sint60a order by "
         "sint60a_id",
         "12.00,S,N,10.00;12.00,N,S,5.00;17.00,N,N,300.50"},
        // A zero ICMS completed from base and rate, cut to the cent (10.09 x 7 % = 0.7063).
        {"select sint60d_codpro, sint60d_qtde, sint60d_bcicms, sint60d_vicms from sint60d order by sint60d_id",
         "100           ,2.000,100.00,17.00;101           ,1.000,10.09,0.70"},
        {"select sint60i_numordem, sint60i_numitem, sint60i_codpro, sint60i_bcicms, sint60i_vicms, sint60i_excluido "
         "from sint60i",
         "118,1,102           ,100.00,17.00,N"},
        {"select sint60r_mes, sint60r_ano, sint60r_codpro, sint60r_staliq from sint60r", "3,2025,100           ,17.00"},
        {"select sint75_dti, sint75_dtf, sint75_codpro, sint75_un, sint75_aliqicms from sint75",
         "2025-03-01,2025-03-31,1 2,FD,17.00"},
        // One file, one id.
        {"select count(distinct a) from (select sint60m_arqid a from sint60m union all select sint60a_arqid from "
         "sint60a union all select sint75_arqid from sint75) t",
         "1"},
    });
}

// The simulated printer's month, written from its memory of coupons and closings, reads back as the printer kept it.
TEST_F(ImportacaoImpressoraTest, TheSimulatedPrintersMonthReadsBackAsItsMemoryKeptIt)
{
    TEstadoImpressoraSimulada e;
    e.NumSerie = QStringLiteral("SERIE1");
    e.DataHora = QDateTime(QDate(2025, 3, 10), QTime(18, 0));
    auto cupom = [&](std::initializer_list<TEstadoImpressoraSimulada::TItemMemoria> itens) {
        ++e.COO;
        double total = 0;
        for (const auto& i : itens) {
            e.MemorizarItem(i.Aliquota, i.Quantidade, i.Valor, i.Codigo);
            total += i.Valor;
        }
        e.MemorizarCupom(total);
        e.GrandeTotal += total;
    };
    cupom({{QStringLiteral("P1"), QStringLiteral("01"), 2, 10}, {QStringLiteral("P2"), QStringLiteral("II"), 1, 5}});
    cupom({{QStringLiteral("P1"), QStringLiteral("01"), 1, 5}});
    // Cancelled after it closed: it stays in the grand total, as a fiscal printer's grand total never goes back.
    e.CancelarUltimoCupom();
    e.COO = 104;
    e.CRZ = 1;
    e.MemorizarReducaoZ();
    // A closing of another month is left out of this month's file.
    e.DataHora = QDateTime(QDate(2025, 4, 1), QTime(18, 0));
    e.COO = 106;
    e.CRZ = 2;
    e.MemorizarReducaoZ();
    const QString f = pasta.filePath(QStringLiteral("ecf.txt"));
    ASSERT_TRUE(GravarSintegraImpressora(e, 3, 2025, f));
    importarSintegra(f);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Arquivo importado com sucesso."));
    conferirConsultas({
        // Gross sales and the grand total with the cancelled coupon.
        {"select sint60m_dtemi::date, sint60m_contadoridia, sint60m_contadorfdia, sint60m_contadorz, "
         "sint60m_contadorreinicio, sint60m_valorvendabruta, sint60m_totalgeral from sint60m",
         "2025-03-10,101,104,1,1,20.00,20.00"},
        {"select sint60a_staliq, sint60a_excluido, sint60a_isento, sint60a_totalparcial from sint60a order by "
         "sint60a_excluido, sint60a_isento",
         "18.00,N,N,10.00;12.00,N,S,5.00;12.00,S,N,5.00"},
        {"select sint60i_numordem, sint60i_numitem, trim(sint60i_codpro), sint60i_valor, sint60i_bcicms, "
         "sint60i_vicms, sint60i_excluido from sint60i order by sint60i_id",
         "101,1,P1,10.00,10.00,1.80,N;101,2,P2,5.00,0.00,0.00,N;102,1,P1,5.00,0.00,0.00,S"},
        {"select trim(sint60r_codpro), sint60r_qtde, sint60r_valor, sint60r_staliq from sint60r order by sint60r_id",
         "P1,2.000,10.00,18.00;P2,1.000,5.00,12.00"},
    });
}

TEST_F(ImportacaoImpressoraTest, SintegraReplacementAsksTwiceAndAFailingLineKeepsTheEarlierImport)
{
    const QString bom = arquivo(QStringLiteral("bom.txt"),
                                ImpressoraFiscalTeste::SintegraPadrao(QStringLiteral("SERIE1"), QDate(2025, 3, 1)));
    importarSintegra(bom);
    const QString antes = linhas(QStringLiteral("select sint60m_arqid, count(*) from sint60m group by 1"));
    ASSERT_FALSE(antes.isEmpty());

    // A line with an impossible day stops the file: the earlier import stays whole, nothing of the new one.
    QString texto = ImpressoraFiscalTeste::SintegraPadrao(QStringLiteral("SERIE1"), QDate(2025, 3, 1));
    texto.replace(QStringLiteral("60D20250301"), QStringLiteral("60D20250332"));
    importarSintegra(arquivo(QStringLiteral("ruim.txt"), texto), {mrYes, mrYes});
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("não é uma data válida")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(linhas(QStringLiteral("select sint60m_arqid, count(*) from sint60m group by 1")), antes);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from sint60d")), QStringLiteral("1"));

    // Declining either question imports nothing and keeps the earlier rows.
    importarSintegra(bom, {mrNo});
    importarSintegra(bom, {mrYes, mrNo});
    EXPECT_EQ(linhas(QStringLiteral("select sint60m_arqid, count(*) from sint60m group by 1")), antes);

    // Yes to both: the month once, under a new id.
    importarSintegra(bom, {mrYes, mrYes});
    const QString depois = linhas(QStringLiteral("select sint60m_arqid, count(*) from sint60m group by 1"));
    EXPECT_NE(depois, antes);
    EXPECT_EQ(depois.section(u',', 1), QStringLiteral("1"));

    // An empty file takes no id and writes nothing; a missing one says so.
    const QString seq = linhas(QStringLiteral("select last_value from seq_sint_ecf_arqid"));
    sql("delete from sint60m");
    importarSintegra(arquivo(QStringLiteral("vazio.txt"), QString()));
    EXPECT_EQ(linhas(QStringLiteral("select last_value from seq_sint_ecf_arqid")), seq);
    importarSintegra(pasta.filePath(QStringLiteral("nao.txt")));
    EXPECT_TRUE(respostas.Ultima().mensagem.endsWith(
        QStringLiteral("\" não existe.\r\nVerifique se o arquivo foi gerado corretamente e tente novamente.")));
}

TEST_F(ImportacaoImpressoraTest, SpedRecordsOfAFileAndOfThePrinter)
{
    const int nota = notaCupom(20);
    ASSERT_GT(nota, 0);
    const QDate hoje = QDate::fromString(valor(QStringLiteral("select current_date")), Qt::ISODate);
    const QDate inicio(hoje.year(), hoje.month(), 1);
    const QString cfop = valor(QStringLiteral("select min(nficfopcod) from nfi where nfinfcod = %1").arg(nota));
    ASSERT_EQ(PrimeiroCFOPCuponsMes(inicio, inicio.addMonths(1).addDays(-1)), cfop.toInt());

    // An existing file: C400 to C460 tagged with the month's first CFOP, C470 and C490 with their own; an all-zero
    // CPF stored empty; an empty QTD_CANC 0; an empty C460 date null.
    QString texto = biblioteca.SpedPadrao(QStringLiteral("5405"), inicio);
    texto.replace(QStringLiteral("|CONSUMIDOR|"), QStringLiteral("|CONSUMIDOR|\r\n|C460|2D|02|119||0||||X|"));
    const QString f = arquivo(QStringLiteral("sped.txt"), texto);
    respostas.Responder(mrYes);
    ImportarArquivoSPED(inicio.month(), inicio.year(), f, biblioteca.Serie);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Arquivo importado com sucesso."));
    struct Caso {
        QString consulta, esperado;
    } casos[] = {
        {QStringLiteral("select sped_c400_ecf_fab, sped_c400_cfop from sped_c400"), biblioteca.Serie + u',' + cfop},
        {QStringLiteral("select sped_c405_dt_doc = '%1', sped_c405_crz, sped_c405_gt_fin, sped_c405_vl_brt, "
                        "sped_c405_cfop from sped_c405")
             .arg(inicio.toString(Qt::ISODate)),
         QStringLiteral("t,15,1500.00,300.50,") + cfop},
        {QStringLiteral("select sped_c420_nr_tot, sped_c425_qtd from sped_c420, sped_c425"), QStringLiteral("1,2.000")},
        {QStringLiteral("select sped_c460_num_doc, sped_c460_dt_doc is null, coalesce(sped_c460_cpf_cnpj, '-'), "
                        "sped_c460_vl_doc from sped_c460 order by 1"),
         QStringLiteral("118,f,,17.00;119,t,,0.00")},
        {QStringLiteral("select sped_c470_cfop, sped_c470_qtd_canc, sped_c470_c460_num_doc from sped_c470"),
         QStringLiteral("5405,0.000,119")},
        {QStringLiteral("select sped_c490_cfop, sped_c490_vl_icms from sped_c490"), QStringLiteral("5405,51.08")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(linhas(c.consulta), c.esperado) << c.consulta.toStdString();

    // From the printer: one file per CFOP of the month, every row tagged with it, the CPF kept; the earlier rows of
    // the month and serial replaced after Yes to both questions.
    respostas.Responder(mrYes).Responder(mrYes);
    ImportarSPEDImpressora(inicio.month(), inicio.year());
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Importação de dados concluída com sucesso."));
    EXPECT_EQ(linhas(QStringLiteral("select sped_c400_cfop, count(*) from sped_c400 group by 1")), cfop + ",1");
    EXPECT_EQ(linhas(QStringLiteral("select sped_c470_cfop, sped_c490_cfop, sped_c460_cpf_cnpj from sped_c470, "
                                    "sped_c490, sped_c460")),
              cfop + u',' + cfop + QStringLiteral(",00000000000"));
    EXPECT_TRUE(biblioteca.Chamadas.last().startsWith(QStringLiteral("GeraRegistrosSpedCompleto(|")));
    EXPECT_TRUE(biblioteca.Chamadas.last().contains(u'|' + cfop + QStringLiteral("| |00,00|00,00|Empresa|Municipio)")));

    // A C470 without its value stops the file: the month as it was.
    const QString antes = linhas(QStringLiteral("select count(*) from sped_c425"));
    biblioteca.Sped[cfop] = biblioteca.SpedPadrao(cfop, inicio).replace(QStringLiteral("|FD|11,00|000|"),
                                                                           QStringLiteral("|FD||000|"));
    respostas.Responder(mrYes).Responder(mrYes);
    ImportarSPEDImpressora(inicio.month(), inicio.year());
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Erro ao escrever dados da impressora na Base de Dados.\r\nLinha 8: ")));
    EXPECT_EQ(linhas(QStringLiteral("select count(*), min(sped_c400_cfop) from sped_c400")), "1," + cfop);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from sped_c425")), antes);

    // The library failing to write abandons the import after its message.
    biblioteca.Retornos[QStringLiteral("GeraRegistrosSpedCompleto")] = -1;
    respostas.Responder(mrYes).Responder(mrYes).ResponderDialogo(QMessageBox::Ok);
    EXPECT_THROW(ImportarSPEDImpressora(inicio.month(), inicio.year()), EAbortImportacao);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Ocorreu um erro na Geração arquivo SPED ECF."));
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from sped_c400")), QStringLiteral("1"));

    // A month without coupon invoices: nothing from the printer, and no CFOP for an existing file.
    respostas.Responder(mrYes);
    ImportarArquivoSPED(1, 2020, f, biblioteca.Serie);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não foi possível encontrar o CFOP para o mês selecionado"));
}

TEST_F(ImportacaoImpressoraTest, MonthlySintegraImportFromThePrinter)
{
    const QString serie = biblioteca.Serie;
    sql(QStringLiteral("insert into sint60m (sint60m_id, sint60m_arqid, sint60m_dtemi, sint60m_numserie) values "
                       "(900, 900, '2025-03-31', '%1')")
            .arg(serie)
            .toUtf8()
            .constData());
    QString status;
    ImportarSintegraECF(serie, status, QDate(2025, 6, 1));
    EXPECT_EQ(status, QStringLiteral("T;ECF = ") + serie + QStringLiteral(" - Importado Corretamente"));
    QStringList meses;
    for (const QString& c : biblioteca.Chamadas)
        if (c.startsWith(QStringLiteral("RelatorioSintegraMFD(")))
            meses << c.section(u'|', 2, 3);
    EXPECT_EQ(meses, (QStringList{QStringLiteral("4|2025"), QStringLiteral("5|2025"), QStringLiteral("6|2025")}));
    EXPECT_EQ(linhas(QStringLiteral("select to_char(sint60m_dtemi, 'MM') from sint60m where sint60m_id <> 900 order "
                                    "by sint60m_arqid")),
              QStringLiteral("04;05;06"));
    // The printer's variant: 60A without its marks.
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from sint60a where sint60a_excluido is null and sint60a_isento "
                                    "is null")),
              QStringLiteral("6"));

    struct Caso {
        QString serie;
        QDate referencia;
        QString status;
    } casos[] = {
        {serie, QDate(2025, 6, 1), QStringLiteral("T;ECF = ") + serie + QStringLiteral(" - Movimento Já importado!")},
        {serie, QDate::currentDate(), QStringLiteral("F;A importação ocorre somente para mês finalizado!")},
        {QStringLiteral("OUTRA0000000001"), QDate(2025, 6, 1),
         QStringLiteral("F;ECF = OUTRA0000000001 - Não instalado nesta máquina!")},
    };
    for (const Caso& c : casos) {
        QString s;
        ImportarSintegraECF(c.serie, s, c.referencia);
        EXPECT_EQ(s, c.status);
    }

    // A serial never imported starts at the asked month, not in 1500.
    sql("delete from sint60m");
    biblioteca.Chamadas.clear();
    ImportarSintegraECF(serie, status, QDate(2025, 2, 1));
    EXPECT_EQ(biblioteca.Chamadas.filter(QStringLiteral("RelatorioSintegraMFD")).size(), 1);
    // The library failing to write the month's report.
    biblioteca.Retornos[QStringLiteral("RelatorioSintegraMFD")] = 0;
    respostas.ResponderDialogo(QMessageBox::Ok);
    ImportarSintegraECF(serie, status, QDate(2025, 3, 1));
    EXPECT_EQ(status, QStringLiteral("F;ECF = ") + serie + QStringLiteral(" - Problema geração do arquivo!"));
}

// The Bematech driver's Sintegra and SPED files through the maker's library name the logged-in company as their
// owner when the caller set none on the component (the library's sample owner never goes into a file).
TEST_F(ImportacaoImpressoraTest, LibraryFilesOfTheBematechDriverCarryTheLoggedInCompany)
{
    const auto anterior = InstalarCarregadorBibliotecaImpressoraFiscal([this](const QString&) {
        return std::shared_ptr<IBibliotecaImpressoraFiscal>(&biblioteca, [](IBibliotecaImpressoraFiscal*) {});
    });
    TVUVuECF ecf;
    TVUVuECFBematech driver(&ecf);
    driver.PathDLL = pasta.path();
    const QVariantList empresa = AbrirConsultaValor(QStringLiteral("select pardes, muncodibge from par join mun on "
                                                                   "parmuncod = muncod where parcod = :0"),
                                                    ObterCodigoEmpresa())
                                     .toList();
    const QString nome = empresa.value(0).toString().left(35).trimmed();
    ASSERT_FALSE(nome.isEmpty());
    for (TVUVuECFFinalizaArqMFD f : {finSintegra, finSPED}) {
        driver.ArquivoMFD_DLLPorData(QDateTime(QDate(2025, 3, 1), QTime()), QDateTime(QDate(2025, 3, 31), QTime()),
                                     pasta.filePath(QStringLiteral("arquivo.txt")), {docTodos}, f);
        const QString chamada = biblioteca.Chamadas
                                    .filter(f == finSintegra ? QStringLiteral("RelatorioSintegraMFD(")
                                                             : QStringLiteral("GeraRegistrosSpedCompleto("))
                                    .value(0);
        const QStringList a = chamada.section(u'(', 1).chopped(1).split(u'|');
        EXPECT_TRUE(a.contains(nome)) << int(f) << chamada.toStdString();
        EXPECT_FALSE(a.contains(QStringLiteral("RAZAOSOCIAL")) || a.contains(QStringLiteral("TESTE")));
    }
    EXPECT_TRUE(biblioteca.Chamadas.filter(QStringLiteral("GeraRegistrosSpedCompleto")).value(0).endsWith(
        u'|' + empresa.value(1).toString() + u')'));
    EXPECT_FALSE(driver.Ativo());
    InstalarCarregadorBibliotecaImpressoraFiscal(anterior);
}

} // namespace
} // namespace tavoren::test
