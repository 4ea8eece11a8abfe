// The sales data module without its screens: the registers' common pattern (key 0 on a new row, the required
// fields named by their labels, the key from the register's sequence, only the changed columns written, each post
// and deletion applied at once), their own defaults, and the descriptions the grid and search data sets compute.
#include "VendasTeste.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

using DMVenTest = VendasTeste;

// Every register of the pattern, with no screen open: a new row shows key 0, refuses a missing required field by its
// label, takes its key from its sequence whatever it showed, and a later alteration writes only what changed.
TEST_F(DMVenTest, TheRegistersKeepTheirRowsThroughTheCommonPattern)
{
    struct Caso {
        TConjuntoVen TDMVen::*conjunto;
        const char* tabela;
        const char* chave;
        const char* sequencia;
        const char* descricao;     // the required field left empty first
        const char* rotulo;        // its label in the refusal
        std::vector<std::pair<const char*, QVariant>> outros; // further required fields
    };
    const Caso casos[] = {
        {&TDMVen::Rota, "rota", "rotacod", "seq_rota", "rotades", "Descrição", {}},
        {&TDMVen::Prac, "prac", "praccod", "seq_prac", "pracdes", "Descrição", {}},
        {&TDMVen::RA, "ra", "racod", "seq_ra", "rades", "Descrição", {}},
        {&TDMVen::Reg, "reg", "regcod", "seq_reg", "regfunparcod", "Supervisor", {}},
        {&TDMVen::Canal_Atendimento, "canal_atendimento", "ca_cod", "seq_canal_atendimento", "ca_des", "Descrição",
         {{"ca_dt_vinc_inicio", QDate(2024, 5, 1)}}},
        {&TDMVen::Camp, "camp", "campcod", "seq_camp", "campdes", "Descrição", {{"campsigla", QStringLiteral("V")}}},
        {&TDMVen::CR, "cr", "crcod", "seq_cr", "crdes", "Descrição", {}},
        {&TDMVen::CE, "ce", "cecod", "seq_ce", "cedes", "Descrição", {{"cesigla", QStringLiteral("M")}}},
        {&TDMVen::PCred, "pcred", "pcredcod", "seq_pcred", "pcreddes", "Descrição", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        sql(QStringLiteral("select setval('%1', 40)").arg(QLatin1String(c.sequencia)).toUtf8().constData());
        TQuery& q = ((*dm).*c.conjunto).Query;
        q.Open(0);
        q.Insert();
        EXPECT_EQ(q[c.chave].AsInteger(), 0);
        for (const auto& [campo, v] : c.outros)
            q[campo].SetValue(v);
        respostas.Responder(mrOk);
        EXPECT_THROW(q.Post(), EAbort);
        EXPECT_EQ(respostas.Ultima().mensagem,
                  QStringLiteral("É obrigatório o preenchimento do campo \"%1\"").arg(QString::fromUtf8(c.rotulo)));
        EXPECT_EQ(q.State(), TDataSetState::dsInsert);
        const bool numero = QLatin1String(c.descricao) == QLatin1String("regfunparcod");
        q[c.chave].SetAsInteger(7); // whatever the row shows
        if (numero)
            q[c.descricao].SetAsInteger(2);
        else
            q[c.descricao].SetAsString(QStringLiteral("PRIMEIRA"));
        q.Post();
        EXPECT_EQ(q[c.chave].AsInteger(), 41);
        EXPECT_FALSE(q.UpdatesPending()) << "applied at once";
        EXPECT_EQ(valor(QStringLiteral("select count(*) from %1 where %2 = 41")
                            .arg(QLatin1String(c.tabela), QLatin1String(c.chave))),
                  QStringLiteral("1"));
        if (numero)
            continue;
        // Another station changes the row meanwhile; this alteration writes its description only.
        const QString outra = QLatin1String(c.tabela) == QLatin1String("canal_atendimento")
                                  ? QStringLiteral("ca_ativo = 'N'")
                                  : QString();
        if (!outra.isEmpty())
            sql(QStringLiteral("update canal_atendimento set %1 where ca_cod = 41").arg(outra).toUtf8().constData());
        q.Edit();
        q[c.descricao].SetAsString(QStringLiteral("SEGUNDA"));
        q.Post();
        EXPECT_EQ(valor(QStringLiteral("select %1 from %2 where %3 = 41")
                            .arg(QLatin1String(c.descricao), QLatin1String(c.tabela), QLatin1String(c.chave))),
                  QStringLiteral("SEGUNDA"));
        if (!outra.isEmpty()) {
            EXPECT_EQ(valor("select ca_ativo from canal_atendimento where ca_cod = 41"), QStringLiteral("N"));
        }
        q.Delete();
        EXPECT_EQ(valor(QStringLiteral("select count(*) from %1 where %2 = 41").arg(QLatin1String(c.tabela), QLatin1String(c.chave))),
                  QStringLiteral("0"));
    }
}

TEST_F(DMVenTest, NewChannelsAreActiveAndNewCampaignsStampedWithTheServerTimeAndTheUser)
{
    dm->QCanal_Atendimento.Open(0);
    dm->QCanal_Atendimento.Insert();
    EXPECT_EQ(dm->QCanal_Atendimento[u"ca_ativo"].AsString(), QStringLiteral("S"));
    dm->QCanal_Atendimento.Cancel();

    dm->QueryCamp.Open(0);
    dm->QueryCamp.Insert();
    dm->QueryCamp[u"campdes"].SetAsString(QStringLiteral("VERAO"));
    dm->QueryCamp[u"campsigla"].SetAsString(QStringLiteral("V"));
    dm->QueryCamp.Post();
    EXPECT_EQ(linhas("select campfunparcod, campdlanc between now() - interval '1 minute' and now() from camp"),
              QStringLiteral("2,t"));
    // An alteration keeps the launch stamp.
    sql("update camp set campdlanc = '2020-01-01'");
    dm->QueryCamp.Edit();
    dm->QueryCamp[u"campdes"].SetAsString(QStringLiteral("VERAO 2"));
    dm->QueryCamp.Post();
    EXPECT_EQ(valor("select campdlanc from camp"), QStringLiteral("2020-01-01 00:00:00"));
}

TEST_F(DMVenTest, GridAndSearchDataSetsDescribeTheirRows)
{
    sql("insert into tc (tccod, tcdes) values (1, 'BOLETO'), (2, 'DINHEIRO');"
        "insert into clp (clpcod, clpdes, clpqtdedias) values (3, 'COLUNA 30', 30);"
        "insert into pp (ppcod, ppdes, ppparc, ppclpcod) values (5, '30 DIAS', '30', 3);"
        "insert into clipp (clippcliparcod, clippppcod, clippclpcod) values (9, 5, 3), (9, 6, 8);"
        "insert into crtc (crtcempparcod, crtccrcod, crtctccod, crtcperccom) values (1, 2, 2, 1), (1, 2, 1, 2), "
        "  (1, 2, 99, 3), (1, 3, 1, 4), (5, 2, 1, 5);"
        "insert into gt (gtcod, gtdes) values (4, 'TRIBUTADO');"
        "insert into tme (tmecod, tmedes, tmettme) values (1, 'DESISTENCIA', 'P'), (2, 'ERRO', 'C');"
        "insert into car (carcod, carempparcod, carsta) values (10, 1, 'MT'), (11, 1, 'MT');"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (1, 10, 'MT', '2024-05-02 10:00');"
        "insert into nf (nfcod, nfempparcod, nfnum, nfpvcarcod, nfvc, nfpesob, nfvol) values "
        "  (1, 1, 500, 10, 100, 10, 1), (2, 1, 501, 10, 50.5, 5, 2)");
    // A client's plans: a plan or column that no longer exists leaves its descriptions empty.
    dm->QueryCliPP.Open(9);
    dm->QueryCliPP.First();
    EXPECT_EQ(dm->QueryCliPP[u"CliPPCLPDes"].AsString() + '|' + dm->QueryCliPP[u"CliPPPPDes"].AsString() + '|'
                  + dm->QueryCliPP[u"CliPPCLPQtdeDias"].AsString(),
              QStringLiteral("COLUNA 30|30 DIAS|30"));
    dm->QueryCliPP.Next();
    EXPECT_EQ(dm->QueryCliPP[u"CliPPCLPDes"].AsString() + '|' + dm->QueryCliPP[u"CliPPPPDes"].AsString() + '|'
                  + dm->QueryCliPP[u"CliPPCLPQtdeDias"].AsString(),
              QStringLiteral("||"));
    // The rates of one category and one company, by collection type; a type that no longer exists: no description.
    dm->QueryCRTC.Open(QVariantList{2, 1});
    QStringList taxas;
    for (dm->QueryCRTC.First(); !dm->QueryCRTC.Eof(); dm->QueryCRTC.Next())
        taxas << dm->QueryCRTC[u"crtctccod"].AsString() + '=' + dm->QueryCRTC[u"CrtctcDes"].AsString();
    EXPECT_EQ(taxas.join(','), QStringLiteral("1=BOLETO,2=DINHEIRO,99="));
    // A new tax group row of a product takes the logged company and describes its group.
    dm->QueryEstGT.Open(QVariantList{1, 100});
    dm->QueryEstGT.Insert();
    dm->QueryEstGT[u"estgtgtcod"].SetAsInteger(4);
    EXPECT_EQ(dm->QueryEstGT[u"estgtestempparcod"].AsInteger(), 1);
    dm->QueryEstGT.Post();
    EXPECT_EQ(dm->QueryEstGT[u"GTDes"].AsString(), QStringLiteral("TRIBUTADO"));
    // Every exclusion reason is listed.
    dm->QueryTME.Open();
    EXPECT_EQ(dm->QueryTME.RecordCount(), 2);
    // A load: its assembly time and its invoices' totals; a load without invoices shows the empty values.
    dm->QueryCar.Open(QVariantList{10, 1});
    EXPECT_EQ(dm->QueryCar[u"CarsDataHora"].AsDateTime(), QDateTime(QDate(2024, 5, 2), QTime(10, 0)));
    EXPECT_EQ(dm->QueryCar[u"Qtde"].AsInteger(), 2);
    EXPECT_DOUBLE_EQ(dm->QueryCar[u"Valor"].AsFloat(), 150.5);
    EXPECT_DOUBLE_EQ(dm->QueryCar[u"Peso"].AsFloat(), 15);
    EXPECT_DOUBLE_EQ(dm->QueryCar[u"Volume"].AsFloat(), 3);
    dm->QueryCar.Open(QVariantList{11, 1});
    EXPECT_EQ(dm->QueryCar[u"CarsDataHora"].AsDateTime(), DataHoraVazia());
    EXPECT_EQ(dm->QueryCar[u"Qtde"].AsInteger(), 0);
    EXPECT_DOUBLE_EQ(dm->QueryCar[u"Valor"].AsFloat(), 0);
    // The searches of the registers' neighbours open on their keys.
    sql("insert into par (parcod, pardes) values (30, 'VENDEDOR'); insert into rca (rcaparcod, rcacrcod) values (30, 2);"
        "insert into cliente_grupo (cg_codigo, cg_descricao, cg_sigla) values (1, 'SUPERMERCADOS', 'SUP')");
    dm->QueryRCA.Open(30);
    EXPECT_EQ(dm->QueryRCA[u"rcacrcod"].AsInteger(), 2);
    EXPECT_EQ(dm->QueryRCA[u"rcaparcod"].DisplayText(), QStringLiteral("00000030"));
    dm->QueryCliente_Grupo.Open(1);
    EXPECT_EQ(dm->QueryCliente_Grupo[u"cg_sigla"].AsString(), QStringLiteral("SUP"));
}

} // namespace
