/*
 * Builds a coupon-printing environment on top of the invoicing base and takes it down again. SetUp
 * runs the base first, because its inserts need that database, then swaps in the doubles,
 * registers the driver, writes the settings and seeds operation 503. Tests turn an order into an
 * invoice with notaCupom and read what the simulated printer received through comandos. TearDown
 * puts the replaced pieces back before the base and the members go away.
 */
#pragma once
// Fixture of the fiscal printer screens and imports: the invoicing fixture with a coupon operation numbered in
// series "ECF", the vendor library's double installed, the simulated printer on a pseudo-terminal behind both types
// of the screen's list (the scripted driver), the workstation's settings pointing at it, and scripted answers.

#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "tests/invoicing/FaturamentoTeste.h"
#include "tests/support/DriverECFTeste.h"
#include "tests/support/ImpressoraFiscalTeste.h"
#include "tests/support/ImpressoraSimulada.h"
#include "tests/support/ScriptedAnswers.h"

namespace tavoren::test {

class UtilitarioECFTeste : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        // Each install call returns what it replaced. The pointers handed over are to members of
        // this fixture, so TearDown must put the old ones back before the object is destroyed.
        anteriorBiblioteca = InstalarBibliotecaImpressoraFiscal(&biblioteca);
        anteriorRelogio = InstalarRelogioDispositivo(&relogio);
        RegistrarDriverECFTeste();
        for (TVUVuECFModelo m : {ecfDaruma, ecfBematech})
            RegistrarModeloECF(m, [](TVUVuECF* o) { return std::make_unique<TVUVuECFTeste>(o); });
        // An empty list keeps the serial ports of the machine running the tests out of the result.
        TVUVuDevice::DefinirListaPortasSeriais([] { return QStringList(); });
        GravarValorRegistro(QStringLiteral("ecf_porta"), impressora.Porta());
        GravarValorRegistro(QStringLiteral("ecf_tipo"), QStringLiteral("0"));
        GravarValorRegistro(QStringLiteral("ecf_velocidade"), QStringLiteral("9600"));
        impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Aliquotas = QStringLiteral("01T12.00;02T17.00"); });
        respostas.AceitarAvisos();
        // The layout row goes first because el and eol carry its code 2; if that code already
        // exists, the row is only renamed. The eol row ties operation 503 to company 1 and that
        // layout.
        sql("insert into lay (laycod, laydes) values (2, 'CUPOM FISCAL')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 2, 1, 'ECF');"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values"
            " (503, 'VENDA CUPOM FISCAL', 'S', 'A', 'VE', 'GC', 'CF', 'S');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 503, 2);"
            "update est set estgtcodecf = 10 where estempparcod = 1;");
    }
    void TearDown() override
    {
        for (const char* v : {"ecf_porta", "ecf_tipo", "ecf_velocidade"})
            GravarValorRegistro(QLatin1String(v), QString());
        TVUVuDevice::DefinirListaPortasSeriais({});
        InstalarRelogioDispositivo(anteriorRelogio);
        InstalarBibliotecaImpressoraFiscal(anteriorBiblioteca);
        FaturamentoTeste::TearDown();
    }
    // The simulated printer registered for company 1.
    void registrarImpressora()
    {
        sql("insert into maq_ecf (maq_ecf_mod, maq_ecf_fab, maq_ecf_cx, maq_empparcod) values"
            " ('MP-4000', 'SIM0012345', '1', 1)");
    }
    // A counter order invoiced on the coupon operation; its invoice code.
    int notaCupom(int codigo, const char* cpf = "12345678909")
    {
        // The order is created first and moved to operation 503 by the update, which has to come
        // before faturar for the invoice to be made on the coupon operation.
        pedido(codigo, 50, {{100, "2", "5.50"}, {101, "1", "8"}, {102, "1", "3"}});
        db().exec(QStringLiteral("update pv set pvopnfcod = 503, pvecfcpf = '%1', pvnomecliente = 'JOSE DA SILVA' "
                                 "where pvcod = %2")
                      .arg(QLatin1String(cpf))
                      .arg(codigo)
                      .toUtf8()
                      .constData());
        // Only the first comma-separated field is the invoice code. Text that is no number becomes
        // 0, which fails the expectation but is still returned.
        const int nota = faturar(codigo).section(u',', 0, 0).toInt();
        EXPECT_GT(nota, 0);
        return nota;
    }
    // Keeps the order in which the printer lists its commands; an empty prefix returns them all.
    QStringList comandos(const QString& prefixo) const
    {
        QStringList r;
        for (const QString& c : impressora.Comandos())
            if (c.startsWith(prefixo))
                r << c;
        return r;
    }

    ScriptedAnswers respostas;
    ImpressoraFiscalTeste biblioteca;
    TRelogioAcelerado relogio{10};
    TImpressoraSimulada impressora{10};
    IBibliotecaImpressoraFiscal* anteriorBiblioteca = nullptr;
    const IRelogioDispositivo* anteriorRelogio = nullptr;
};

} // namespace tavoren::test
