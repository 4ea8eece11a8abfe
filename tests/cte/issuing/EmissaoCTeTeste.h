#pragma once
// The issuing tests' world: the program's folder in a temporary directory (schemas/cte, the INI file holding the
// run's certificate, its password, the stand-in's CA and services file), a tax authority stand-in, the company (the
// certificate's CNPJ) in São Paulo with its CT-e settings in homologation, a client, an insurer, an operation
// numbering from layout 57, products with their sale units' weights; CT-e and invoices added by each test.

#include "framework/data/EventosConsulta.h"
#include "framework/data/PastaPrograma.h"
#include "platform/IniFile.h"
#include "tests/cte/CTeTeste.h"
#include "tests/support/AssinaturaTeste.h"
#include "tests/support/AutoridadeFiscalTeste.h"
#include "tests/support/CadastroTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <tuple>

namespace tavoren::test {

using namespace Qt::StringLiterals;

class EmissaoCTeTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, u"tavoren"_s);
        m_home = qgetenv("TAVOREN_HOME");
        qputenv("TAVOREN_HOME", QFile::encodeName(home.path()));
        // The data folder (the day's transmission log) of this test alone: tests run side by side.
        m_dados = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(u"dados"_s)));
        QDir(home.path()).mkpath(u"schemas"_s);
        ASSERT_TRUE(QFile::link(cte::teste::PastaSchemasCTe(), home.filePath(u"schemas/cte"_s)));
        AssinaturaTeste& a = AssinaturaTeste::Instancia();
        sefaz = std::make_unique<AutoridadeFiscalTeste>(a.Autoridade());
        ASSERT_EQ(sefaz->Erro(), u""_s);
        // The certificate and its password where the NF-e keeps them: the program's INI file.
        QFile ini(ArquivoIniPrograma());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(u"[DFe]\r\nDadosPFX=%1\r\nSenha=%2\r\nArquivoCA=%3\r\n[CTe]\r\nIniServicos=%4\r\nTimeout=15000\r\n"_s
                      .arg(QString::fromLatin1(a.Empresa().pfx.toBase64()),
                           QString::fromLatin1(a.Senha().toUtf8().toBase64()), sefaz->ArquivoCA(),
                           sefaz->GravarServicosCTe(home.filePath(u"servicos.ini"_s)))
                      .toUtf8());
        ini.close();
        // The company (the certificate's CNPJ) in São Paulo; client 50 delivered in Campinas; insurer 60; operation 7
        // numbering from layout 57 (next number 15, series 3); products weighing 2 and 1 a unit.
        sql("update par set pardes = 'TRANSPORTADORA TAVOREN LTDA', parfan = 'TAVOREN', parcnpjcpf = '11222333000181', "
            "parierg = '110.042.490.114', parrua = 'RUA DAS FLORES', parnro = 'N 120', parbai = 'CENTRO', "
            "parmuncod = 3550308, parcep = '01001-000', parpaiscod = 1058, parfone = '1133334444' where parcod = 1;"
            "insert into par (parcod, pardes, parcnpjcpf, parierg, parpaiscod, parsit) values "
            "(50, 'MERCADO BOA VISTA LTDA', '33000167000101', '244.131.441.110', 1058, 'A'), (60, 'SEGURADORA SOL', "
            "'44555666000172', '', 1058, 'A');"
            "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, clicepent, clifoneent) values "
            "(50, 3509502, 'AV BRASIL', 'JARDIM', '13010-000', '1932325555');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnfesp, opnfcpr) values (7, 'PRESTACAO DE SERVICO DE "
            "TRANSPORTE', 'C', 'CT', 'S');"
            "insert into lay (laycod, laydes, laymodelo) values (57, 'CTE', '57') on conflict (laycod) do update set laydes = excluded.laydes, laymodelo = excluded.laymodelo;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 57, 14, '3');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 7, 57);"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, "
            "'10063021'), (101, 'FEIJAO', 1, 1, '07133399');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvepesobruto, uvepesoliq) "
            "values (5002, 100, 'P', 'UN', 1, 1, 2, 1.9), (5003, 101, 'P', 'UN', 1, 1, 1, 0.95);");
        ExecutarComando(u"insert into confcte (confcteempparcod, confcte_dir_arq_xml, confcte_cert_num_serie, "
                        "confcte_nfe_uf, confcte_ambiente) values (1, :0, '', 'SP', 2)"_s,
                        QVariantList{home.filePath(u"xml"_s)});
    }
    void TearDown() override
    {
        sefaz.reset();
        for (const auto& [nome, valor] : {std::pair{"TAVOREN_HOME", m_home}, std::pair{"XDG_DATA_HOME", m_dados}})
            if (valor.isNull())
                qunsetenv(nome);
            else
                qputenv(nome, valor);
        CadastroTest::TearDown();
    }

    // CT-e `codigo` of 100,00 (ICMS base 100, 12 %, 12,00) on 500,00 of goods, issued `dias` days ago, with its CST.
    void CTe(int codigo, int cst, int dias = 0)
    {
        sql(u"insert into cte (ctecod, cteempparcod, ctesta, ctedtemi, ctedtsai, cteopnfcod, ctecstcod, ctecfopcod, "
            "ctedestparcod, ctesegparcod, cterespseguro, ctevl, ctevlmerc, ctebcicms, ctealiqicms, ctevlicms) values "
            "(%1, 1, 'AA', current_date - %3, current_date - %3, 7, %2, 5353, 50, 60, 4, 100, 500, 100, 12, 12);"
            "insert into ctexml (ctexmlctecod) values (%1)"_s.arg(codigo)
                .arg(cst)
                .arg(dias)
                .toUtf8()
                .constData());
    }
    // Invoice `nf` linked to the CT-e, with its gross weight and volumes, an NF-e row unless told, and its items
    // as (product, unit, quantity).
    void Nota(int cte, int nf, double peso, int volumes, int numvol, QList<std::tuple<int, int, double>> itens,
              bool comNFe = true)
    {
        sql(u"insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfdtemi, nfvl, nftipoemissao, nfctecod, "
            "nfpesobruto, nfpesoliq, nfvol, nfnumvol) values (%1, 1, 50, %1, '1', current_date, 250, 'P', %2, %3, %3, "
            "%4, %5)"_s.arg(nf)
                .arg(cte)
                .arg(peso)
                .arg(volumes)
                .arg(numvol)
                .toUtf8()
                .constData());
        if (comNFe)
            sql(u"insert into nfe (nfenfcod, nfechave) values (%1, '%2')"_s.arg(nf)
                    .arg(cte::teste::ChaveTeste(55, nf))
                    .toUtf8()
                    .constData());
        for (const auto& [produto, unidade, qtde] : itens)
            sql(u"insert into nfi (nfinfcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiqtde) values (%1, 1, %2, %3, %4)"_s
                    .arg(nf)
                    .arg(produto)
                    .arg(unidade)
                    .arg(qtde)
                    .toUtf8()
                    .constData());
    }

    QTemporaryDir home;
    std::unique_ptr<AutoridadeFiscalTeste> sefaz;

private:
    QByteArray m_home, m_dados;
};

} // namespace tavoren::test
