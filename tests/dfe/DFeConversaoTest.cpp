#include "dfe/DFeConversao.h"
#include "platform/VUVuException.h"
#include "tests/support/ConversaoCasos.h"

using namespace tavoren::dfe;
using tavoren::teste::ConferirTabela;
using namespace Qt::Literals::StringLiterals;

TEST(DFeConversao, LookupsGenericos)
{
    // Full scan, last match wins both ways, the first pair is the default of an unknown code.
    const QStringList codigos{u"A"_s, u"B"_s, u"A"_s, u"C"_s};
    const QList<int> valores{7, 8, 9, 8};
    bool ok = false;
    EXPECT_EQ(StrToEnumerado(ok, u"a"_s, codigos, valores), 9);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToEnumerado(ok, u"Z"_s, codigos, valores), 7);
    EXPECT_FALSE(ok);
    EXPECT_EQ(EnumeradoToStr(8, codigos, valores), u"C");
    EXPECT_EQ(EnumeradoToStr(5, codigos, valores), u"");
    ok = true;
    EXPECT_EQ(StrToEnumerado(ok, u"A"_s, QStringList{}, QList<int>{}), 0);
    EXPECT_FALSE(ok);

    static constexpr TdfeCodigoEnum<int> tabela[]{{1, "x", "um"}, {2, "y"}, {1, "z", "outro"}};
    EXPECT_EQ(EnumeradoToStr<int>(1, tabela), u"z");
    EXPECT_EQ(EnumeradoToDescricao<int>(1, tabela), u"outro");
    EXPECT_EQ(EnumeradoToDescricao<int>(2, tabela), u"");
    EXPECT_EQ(StrToEnumerado<int>(ok, u"Y"_s, tabela), 2);
    EXPECT_TRUE(ok);
}

TEST(DFeConversao, Cabecalho)
{
    ConferirTabela<TdfeTipoImpressao>(TpImpToStr, StrToTpImp,
                                      {{tiSemGeracao, u"0"}, {tiRetrato, u"1"}, {tiPaisagem, u"2"},
                                       {tiSimplificado, u"3"}, {tiNFCe, u"4"}, {tiMsgEletronica, u"5"}},
                                      tiSemGeracao, {u"6", u"", u"01"});
    ConferirTabela<TdfeTipoEmissao>(TpEmisToStr, StrToTpEmis,
                                    {{teNormal, u"1"}, {teContingencia, u"2"}, {teSCAN, u"3"}, {teDPEC, u"4"},
                                     {teFSDA, u"5"}, {teSVCAN, u"6"}, {teSVCRS, u"7"}, {teSVCSP, u"8"},
                                     {teOffLine, u"9"}},
                                    teNormal, {u"0", u""});
    ConferirTabela<TdfeTipoAmbiente>(TpAmbToStr, StrToTpAmb, {{taProducao, u"1"}, {taHomologacao, u"2"}},
                                     taProducao, {u"3", u" 2"});
    ConferirTabela<TdfeProcessoEmissao>(ProcEmiToStr, StrToProcEmi,
                                        {{peAplicativoContribuinte, u"0"}, {peAvulsaFisco, u"1"},
                                         {peAvulsaContribuinte, u"2"}, {peContribuinteAplicativoFisco, u"3"}},
                                        peAplicativoContribuinte, {u"4"});
    ConferirTabela<TdfeTipoNFe>(TpNFToStr, StrToTpNF, {{tnEntrada, u"0"}, {tnSaida, u"1"}}, tnEntrada, {u"2"});
    ConferirTabela<TdfeIndicadorIEDest>(IndIEDestToStr, StrToIndIEDest,
                                        {{inContribuinte, u"1"}, {inIsento, u"2"}, {inNaoContribuinte, u"9"}},
                                        inContribuinte, {u"0", u"3"});
}

TEST(DFeConversao, ImpostosDoItem)
{
    ConferirTabela<TdfeOrigemMercadoria>(OrigToStr, StrToOrig,
                                         {{oe0, u"0"}, {oe1, u"1"}, {oe2, u"2"}, {oe3, u"3"}, {oe4, u"4"},
                                          {oe5, u"5"}, {oe6, u"6"}, {oe7, u"7"}, {oe8, u"8"}, {oe9, u"9"},
                                          {oeVazio, u""}},
                                         oe0, {u"10", u"00"});
    ConferirTabela<TdfeCSOSNIcms>(CSOSNToStr, StrToCSOSN,
                                  {{csosnVazio, u""}, {csosn101, u"101"}, {csosn102, u"102"}, {csosn103, u"103"},
                                   {csosn201, u"201"}, {csosn202, u"202"}, {csosn203, u"203"}, {csosn300, u"300"},
                                   {csosn400, u"400"}, {csosn500, u"500"}, {csosn900, u"900"}},
                                  csosnVazio, {u"100", u"0101"});
    ConferirTabela<TdfeIndicadorIncentivo>(IndIncentivoToStr, StrToIndIncentivo, {{iiSim, u"1"}, {iiNao, u"2"}},
                                           iiSim, {u"0"});
    // "0" / rtiNenhum is the table's first pair although rtiNenhum is the last value.
    ConferirTabela<TdfeRegTribISSQN>(RegTribISSQNToStr, StrToRegTribISSQN,
                                     {{rti1, u"1"}, {rti2, u"2"}, {rti3, u"3"}, {rti4, u"4"}, {rti5, u"5"},
                                      {rti6, u"6"}, {rtiNenhum, u"0"}},
                                     rtiNenhum, {u"7", u""});
    ConferirTabela<TdfeIndicadorEx>(IndicadorExToStr, nullptr, {{iexVazio, u""}, {iexSim, u"1"}, {iexNao, u"0"}},
                                    iexVazio, {});
    ConferirTabela<TdfeTipoIntegracaoPagamento>(TpIntegraToStr, StrToTpIntegra,
                                                {{tipVazio, u""}, {tip1, u"1"}, {tip2, u"2"}}, tipVazio, {u"3"});

    const char16_t* codigos[] = {u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08", u"09", u"49", u"50",
                                 u"51", u"52", u"53", u"54", u"55", u"56", u"60", u"61", u"62", u"63", u"64",
                                 u"65", u"66", u"67", u"70", u"71", u"72", u"73", u"74", u"75", u"98", u"99"};
    for (int i = 0; i < 33; ++i) {
        SCOPED_TRACE(i);
        const QString codigo = QString::fromUtf16(codigos[i]);
        EXPECT_EQ(CSTPISToStr(static_cast<TdfeCstPis>(i)), codigo);
        EXPECT_EQ(CSTCOFINSToStr(static_cast<TdfeCstCofins>(i)), codigo);
        bool ok = false;
        EXPECT_EQ(StrToCSTPIS(ok, codigo), static_cast<TdfeCstPis>(i));
        EXPECT_TRUE(ok);
        ok = false;
        EXPECT_EQ(StrToCSTCOFINS(ok, codigo), static_cast<TdfeCstCofins>(i));
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(CSTPISToStr(pis99), u"99");
    EXPECT_EQ(CSTCOFINSToStr(cof49), u"49");
    bool ok = true;
    EXPECT_EQ(StrToCSTPIS(ok, u"1"_s), pis01); // no numeric normalisation
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(StrToCSTCOFINS(ok, u"100"_s), cof01);
    EXPECT_FALSE(ok);
}

TEST(DFeConversao, CSTIcmsEscritaLeituraEGrupo)
{
    const struct {
        TdfeCSTIcms valor;
        const char16_t* escrito;
        const char16_t* lido;
        const char16_t* grupo;
    } casos[] = {
        {cst00, u"00", u"00", u"02"},        {cst10, u"10", u"10", u"03"},      {cst20, u"20", u"20", u"04"},
        {cst30, u"30", u"30", u"05"},        {cst40, u"40", u"40", u"06"},      {cst41, u"41", u"41", u"06"},
        {cst45, u"45", u"45", u""},          {cst50, u"50", u"50", u"06"},      {cst51, u"51", u"51", u"07"},
        {cst60, u"60", u"60", u"08"},        {cst70, u"70", u"70", u"09"},      {cst80, u"80", u"80", u"10"},
        {cst81, u"81", u"81", u"11"},        {cst90, u"90", u"90", u"10"},      {cstPart10, u"10", u"10PART", u"10a"},
        {cstPart90, u"90", u"90part", u"10a"}, {cstRep41, u"41", u"41rep", u"10b"}, {cstVazio, u"", u"", u""},
        {cstICMSOutraUF, u"90", u"91", u""}, {cstICMSSN, u"SN", u"sn", u""},    {cstRep60, u"60", u"60rep", u"10b"},
        {cst02, u"02", u"02", u"13"},        {cst15, u"15", u"15", u"14"},      {cst53, u"53", u"53", u"15"},
        {cst61, u"61", u"61", u"16"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.lido).toStdString());
        EXPECT_EQ(CSTICMSToStr(c.valor), QString::fromUtf16(c.escrito));
        EXPECT_EQ(CSTICMSToIdGrupo(c.valor), QString::fromUtf16(c.grupo));
        bool ok = false;
        EXPECT_EQ(StrToCSTICMS(ok, QString::fromUtf16(c.lido)), c.valor);
        EXPECT_TRUE(ok);
    }
    // A variant written with its base code reads back as the base value.
    bool ok = false;
    EXPECT_EQ(StrToCSTICMS(ok, CSTICMSToStr(cstICMSOutraUF)), cst90);
    EXPECT_EQ(StrToCSTICMS(ok, CSTICMSToStr(cstRep60)), cst60);
    EXPECT_EQ(StrToCSTICMS(ok, CSTICMSToStr(cstPart10)), cst10);
    ok = true;
    EXPECT_EQ(StrToCSTICMS(ok, u"99"_s), cstVazio);
    EXPECT_FALSE(ok);
}

TEST(DFeConversao, GrupoICMSSN)
{
    const struct {
        TdfeCSOSNIcms valor;
        const char16_t* grupo;
        const char16_t* id;
    } casos[] = {{csosnVazio, u"", u""},        {csosn101, u"101", u"10c"}, {csosn102, u"102", u"10d"},
                 {csosn103, u"102", u"10d"},    {csosn201, u"201", u"10e"}, {csosn202, u"202", u"10f"},
                 {csosn203, u"202", u"10f"},    {csosn300, u"102", u"10d"}, {csosn400, u"102", u"10d"},
                 {csosn500, u"500", u"10g"},    {csosn900, u"900", u"10h"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.valor));
        EXPECT_EQ(CSOSNToGrupo(c.valor), QString::fromUtf16(c.grupo));
        EXPECT_EQ(CSOSNToIdGrupo(c.valor), QString::fromUtf16(c.id));
    }
}

TEST(DFeConversao, DocumentosDeTransporte)
{
    ConferirTabela<TdfeTipoRodado>(TpRodToStr, StrToTpRod,
                                   {{trd00, u"00"}, {trd01, u"01"}, {trd02, u"02"}, {trd03, u"03"},
                                    {trd04, u"04"}, {trd05, u"05"}, {trd06, u"06"}},
                                   trd00, {u"0", u"07"});
    ConferirTabela<TdfeTipoCarroceria>(TpCarToStr, StrToTpCar,
                                       {{tcr00, u"00"}, {tcr01, u"01"}, {tcr02, u"02"}, {tcr03, u"03"},
                                        {tcr04, u"04"}, {tcr05, u"05"}},
                                       tcr00, {u"5"});
    ConferirTabela<TdfeUnidTransp>(TpUnidTranspToStr, StrToTpUnidTransp,
                                   {{utr1, u"1"}, {utr2, u"2"}, {utr3, u"3"}, {utr4, u"4"}, {utr5, u"5"},
                                    {utr6, u"6"}, {utr7, u"7"}},
                                   utr1, {u"0", u"8"});
    ConferirTabela<TdfeUnidCarga>(TpUnidCargaToStr, StrToTpUnidCarga,
                                  {{ucg1, u"1"}, {ucg2, u"2"}, {ucg3, u"3"}, {ucg4, u"4"}}, ucg1, {u"5"});
    ConferirTabela<TdfeTipoProprietario>(TpPropToStr, StrToTpProp, {{tpp0, u"0"}, {tpp1, u"1"}, {tpp2, u"2"}},
                                         tpp0, {u"3"});
    ConferirTabela<TdfeUnidMed>(CUnidToStr, nullptr,
                                {{umd00, u"00"}, {umd01, u"01"}, {umd02, u"02"}, {umd03, u"03"}, {umd04, u"04"},
                                 {umd05, u"05"}},
                                umd00, {});
    ConferirTabela<TdfeModal>(ModalToStr, StrToModal,
                              {{mdl01, u"01"}, {mdl02, u"02"}, {mdl03, u"03"}, {mdl04, u"04"}, {mdl05, u"05"},
                               {mdl06, u"06"}},
                              mdl01, {u"1", u"07"});
    ConferirTabela<TdfeTipoNavegacao>(TpNavToStr, StrToTpNav, {{tnv0, u"0"}, {tnv1, u"1"}}, tnv0, {u"2"});
    ConferirTabela<TdfeIndicador>(IndicadorToStr, StrToIndicador, {{indSim, u"1"}, {indNao, u"0"}}, indSim,
                                  {u"S", u""});
    ConferirTabela<TdfeSituacaoNFe>(nullptr, StrToCSitNFe, {{snf1, u"1"}, {snf2, u"2"}, {snf3, u"3"}, {snf4, u"4"}},
                                    snf1, {u"5", u"0"});
}

TEST(DFeConversao, UFDoCodigo)
{
    const struct {
        int codigo;
        const char16_t* uf;
    } casos[] = {{12, u"AC"}, {27, u"AL"}, {16, u"AP"}, {13, u"AM"}, {29, u"BA"}, {23, u"CE"}, {53, u"DF"},
                 {32, u"ES"}, {52, u"GO"}, {21, u"MA"}, {51, u"MT"}, {50, u"MS"}, {31, u"MG"}, {15, u"PA"},
                 {25, u"PB"}, {41, u"PR"}, {26, u"PE"}, {22, u"PI"}, {33, u"RJ"}, {24, u"RN"}, {43, u"RS"},
                 {11, u"RO"}, {14, u"RR"}, {42, u"SC"}, {35, u"SP"}, {28, u"SE"}, {17, u"TO"},
                 {0, u""},    {99, u""},   {91, u""},   {-35, u""}};
    for (const auto& c : casos) {
        EXPECT_EQ(CUFToUF(c.codigo), QString::fromUtf16(c.uf)) << c.codigo;
        if (*c.uf)
            EXPECT_EQ(UFToCUF(QString::fromUtf16(c.uf)), c.codigo) << c.codigo;
    }
    // Letters that name no state: abroad, none, another case, unknown.
    for (const char16_t* uf : {u"EX", u"", u"sp", u"XX"})
        EXPECT_EQ(UFToCUF(QString::fromUtf16(uf)), 0) << QString::fromUtf16(uf).toStdString();
}

TEST(DFeConversao, SchemaDeDocumentoDistribuido)
{
    EXPECT_EQ(StrToSchemaDFe(u"procNFe_v4.00.xsd"_s), schprocNFe);
    EXPECT_EQ(StrToSchemaDFe(u"resNFe_v1.01.xsd"_s), schresNFe);
    EXPECT_EQ(StrToSchemaDFe(u"schresEvento"_s), schresEvento);
    EXPECT_EQ(StrToSchemaDFe(u"RESNFE"_s), schresNFe);
    EXPECT_EQ(StrToSchemaDFe(u"procEventoMDFe_v3.00.xsd"_s), schprocEventoMDFe);
    EXPECT_EQ(StrToSchemaDFe(u"procGTVe_v3.00.xsd"_s), schprocGTVe);

    const struct {
        const char16_t* schema;
        const char16_t* mensagem;
    } erros[] = {
        {u"retEnviNFe_v4.00.xsd", u"\"schretEnviNFe\" não é um valor TSchemaDFe válido."},
        // Only a lower-case "sch" counts as the prefix.
        {u"SCHresNFe_v1.01.xsd", u"\"schSCHresNFe\" não é um valor TSchemaDFe válido."},
        {u"", u"\"sch\" não é um valor TSchemaDFe válido."},
    };
    for (const auto& e : erros) {
        try {
            StrToSchemaDFe(QString::fromUtf16(e.schema));
            ADD_FAILURE() << "no exception for " << QString::fromUtf16(e.schema).toStdString();
        } catch (const tavoren::EVUVuException& ex) {
            EXPECT_EQ(ex.message(), QString::fromUtf16(e.mensagem));
        }
    }
}
