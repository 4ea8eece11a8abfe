#pragma once
// Fixture of the picking blind checks: client 50, sale operation 1 (management stock, "VE") and 2 (accounting
// stock only); products 100 (unit, barcode "100", and a box "1001" that is ordered by nobody), 101 ("101"), 102
// ("102"). Company 1: load 7 "MP" with orders 20 (100: 1, 101: 3) and 21 (100: 2, 101: 7), load 8 "MP" with
// order 23 (101: 1); order 22 "MP" without a load (100: 10, 101: 2, 102: 1). Company 2: load 7 "MP" with order 30
// (100: 4). Sale values 2.50 (100), 4.00 (101), 1.00 (102).
#include "tests/support/CadastroTest.h"

#include "logistics/checks/UnConferenciaCega.h"

namespace tavoren::test {

class ConfCegaTeste : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into par (parcod, pardes) values (50, 'MERCADO BOA VISTA LTDA') on conflict do nothing;"
            "insert into par (parcod, pardes) values (2, 'FILIAL') on conflict do nothing;"
            "insert into emp (empparcod) select 2 where not exists (select 1 from emp where empparcod = 2);"
            "insert into conf (confempparcod) select 2 where not exists (select 1 from conf where confempparcod = 2);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE'),"
            " (2, 'VENDA FISCAL', 'C', 'VE');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021'),"
            " (101, 'FEIJAO', 1, 1, '07133319'), (102, 'OLEO', 1, 1, '15079011');"
            "insert into uve (uvecod, uveprocod, uvedes, uvemult, uvecodbar, uvedispven, uvepesobruto) values"
            " (1000, 100, 'UNIDADE', 1, '100', 'S', 1), (1001, 100, 'CAIXA', 12, '1001', 'S', 12),"
            " (1010, 101, 'UNIDADE', 1, '101', 'S', 2), (1020, 102, 'UNIDADE', 1, '102', 'S', 1);"
            "insert into est (estempparcod, estprocod, estdispven) select e, procod, 'S' from pro, (values (1), (2))"
            " v (e) where procod between 100 and 102;"
            "insert into car (carcod, carempparcod, carsta, car_conf_cega_liberado) values (7, 1, 'MP', 'N'),"
            " (8, 1, 'MP', 'N'), (7, 2, 'MP', 'N');"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvcarcod, pvvltotalate, pvcadhorario)"
            " values (20, 1, 'MP', 1, 50, 7, 14.5, now()), (21, 1, 'MP', 1, 50, 7, 33, now()),"
            " (22, 1, 'MP', 1, 50, null, 34, now()), (23, 1, 'MP', 1, 50, 8, 4, now()),"
            " (30, 2, 'MP', 1, 50, 7, 10, now());"
            "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pvivlven,"
            " pvivltotal) values (20, 1, 1, 100, 1000, 1, 1, 2.5, 2.5), (20, 1, 2, 101, 1010, 3, 3, 4, 12),"
            " (21, 1, 1, 100, 1000, 2, 2, 2.5, 5), (21, 1, 2, 101, 1010, 7, 7, 4, 28),"
            " (22, 1, 1, 100, 1000, 10, 10, 2.5, 25), (22, 1, 2, 101, 1010, 2, 2, 4, 8),"
            " (22, 1, 3, 102, 1020, 1, 1, 1, 1), (23, 1, 1, 101, 1010, 1, 1, 4, 4),"
            " (30, 2, 1, 100, 1000, 4, 4, 2.5, 10)");
        Usar(true, true);
    }
    // The company's blind check: per load or per order, accumulating or typed.
    void Usar(bool PorCarregamento, bool Acumula, int Empresa = 1)
    {
        sql(QStringLiteral("update conf set conf_usa_conf_cega = 'S', conf_tipo_conf_cega = %1, conf_modo_produto = %2 "
                           "where confempparcod = %3")
                .arg(PorCarregamento ? 1 : 0)
                .arg(Acumula ? 1 : 0)
                .arg(Empresa)
                .toUtf8()
                .constData());
    }
    // A check of the company on the load or order, as the counting screen opens it.
    int Abrir(int Documento, int Empresa = 1)
    {
        const int c = AbrirConfCega(dbkuo(), Empresa, 2);
        DefinirDocumentoConfCega(dbkuo(), c, Documento, 2);
        return c;
    }
    // Scans a barcode as the screen does: found, then counted (1 in the accumulating mode).
    double Bipar(int Checagem, const char* Codigo, double Quantidade = 1, TDatabase* Banco = nullptr)
    {
        TDatabase& b = Banco ? *Banco : dbkuo();
        const TProdutoConfCega p = LocalizarProdutoRomaneio(b, Checagem, QString::fromLatin1(Codigo));
        if (!p.Encontrado)
            throw TRecusaConfCega(QStringLiteral("Produto não presente nesse romaneio."));
        return LancarItemConfCega(b, Checagem, p.Produto, p.Embalagem, Quantidade, 2);
    }
    QString contados(int Checagem)
    {
        return linhas(QStringLiteral("select cciprocod, cciuvecod, cciqtde from cci where ccicccod = %1 order by 1, 2")
                          .arg(Checagem));
    }
};

} // namespace tavoren::test
