#pragma once
// Fixture of the service-order NF-e's tests, over the counter NF-e's (the program's folder and INI, the tax
// authority stand-in, the company's folders, the DANFE printer into a file): company 1 (the run's certificate's
// CNPJ, in São Paulo) and a service order 900 of two services to client 50 in Campinas, under a fiscal service
// operation numbered from el (layout 7, series "1", from 500) that makes a receivable of two installments. The
// company issues NF-e and finalises through cash desk 1; the schemas are in the program's folder.

#include "tests/invoicing/nfe/NFeBalcaoTeste.h"

namespace tavoren::test {

class ServicoNFeTeste : public NFeBalcaoTeste {
protected:
    void SetUp() override
    {
        NFeBalcaoTeste::SetUp();
        // The service path always reads the schemas from the program's folder, as an installation keeps them.
        QFile::link(nfe::teste::PastaSchemasNFe(), home.filePath(QStringLiteral("Schemas")));
        sql("update par set parcnpjcpf = '11222333000181', parierg = '110.042.490.114', pardes = 'ORVANE SERVICOS "
            "LTDA', parfan = 'ORVANE', parrua = 'RUA DAS FLORES', parbai = 'CENTRO', parcep = '01001-000', "
            "pardddfone = '11', parfone = '3333-4444', parmuncod = (select muncod from mun where muncodibge = 3550308) "
            "where parcod = 1;"
            "insert into regtrib (regtribcod, regtribdes, regtribtipo) values (1, 'NORMAL', 'RN'), (2, 'SIMPLES', 'SN') "
            "on conflict (regtribcod) do update set regtribdes = excluded.regtribdes, regtribtipo = excluded.regtribtipo;"
            "update emp set empregtribcod = 1 where empparcod = 1;"
            "update conf set conf_usa_nfe = 'S', confcxefetautomatica = 1 where confempparcod = 1;"
            "insert into cx (cxcod, cxdes) values (1, 'CAIXA GERAL');"
            "insert into par (parcod, pardes, parcnpjcpf, parierg, parfan, parsit, parrua, parbai, parcep, paremail, "
            "parmuncod) values (50, 'CLIENTE EXEMPLO COMÉRCIO LTDA', '11.444.777/0001-61', '244.123.457.116', "
            "'EXEMPLO', 'A', 'AVENIDA BRASIL', 'JARDIM AMÉRICA', '13010-000', 'compras@cliente.com.br', "
            "(select muncod from mun where muncodibge = 3509502));"
            "insert into cli (cliparcod, climuncodent, cli_ie_ent) values (50, (select muncod from mun where "
            "muncodibge = 3509502), '244.123.457.116');"
            "insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta, opnftopnfcod, opnfnat, opnfcpr) values "
            "(7, 'PRESTACAO DE SERVICO', 'SE', 'C', 'SE', 'S', 'S');"
            "insert into lay (laycod, laydes) values (7, 'NF-E SERVICO')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 7, 7);"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 7, 500, '1');"
            "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tccancdoc, tclancx) values "
            "(3, 'BOLETO', 'BO', 'N', 'N', 'N');"
            "insert into proserv (proservcod, proservdes, proservvl, proservncm) values "
            "(11, 'MANUTENÇÃO DE EQUIPAMENTO', 80, '00'), (12, 'INSTALAÇÃO', 40, '00');");
        ordemServico(900);
    }

    // A service order of the two services (80 + 2 x 20), open, with two installments of 60.
    void ordemServico(int codigo, int cliente = 50)
    {
        sql(QStringLiteral(
                "insert into serv (servcod, servempparcod, servsta, servcliparcod, servopnfcod, servtccod, "
                "servvltotal, servtipofrete, servcadhorario, servobs) values (%1, 1, 'AA', %2, 7, 3, 120, '9', "
                "now() - interval '2 minutes', 'SERVICO PRESTADO NO LOCAL DO CLIENTE');"
                "insert into servi (serviservcod, serviservempparcod, serviproservcod, serviqtde, servivltotal, "
                "serviobs, servicfopcod, servialiqissqn, servicstpiscofinscod, servialiqpis, servivlpis, "
                "servialiqcofins, servivlcofins) values "
                "(%1, 1, 11, 1, 80, 'REVISAO', 5933, 5, '01', 1.65, 1.32, 7.6, 6.08),"
                "(%1, 1, 12, 2, 40, '', 5933, 5, '01', 1.65, 0.66, 7.6, 3.04);"
                "insert into servplpg (servplpgpvcod, servplpgparc, servplpgtccod, servplpgv, servplpgdtvenc) values "
                "(%1, 1, 3, 60, current_date + 30), (%1, 2, 3, 60, current_date + 60)")
                .arg(codigo)
                .arg(cliente)
                .toUtf8()
                .constData());
    }
};

} // namespace tavoren::test
