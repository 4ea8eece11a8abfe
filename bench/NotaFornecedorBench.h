#pragma once
// The supplier's NF-e the goods-entry benches import: the NF-e benchmarks' document (DocumentoNFeBench.h) of `linhas`
// lines issued by supplier 60 (the entry benches' supplier, EntradaBench.h) to company 1 ("11444777000161", a
// contributor), each line its product's supplier code "PRDnnnnn" (12 + n units at 23,45, CFOP 5102, PIS/COFINS CST
// 01), taxed at 18 % with IPI and totals adding up, signed by the tests' certificate.
#include "DocumentoNFeBench.h"
#include "tests/support/AssinaturaTeste.h"

#include <QByteArray>
#include <QDateTime>

#include <cmath>

namespace tavoren::bench {

inline QByteArray ArquivoNotaFornecedor(int linhas, int numero)
{
    const auto duas = [](double v) { return std::round(v * 100) / 100; };
    nfe::TNFe n;
    PreencherNFe(n, linhas);
    n.Ide.nNF = numero;
    n.Ide.cNF = 20000000 + numero;
    n.Ide.dEmi = QDateTime::currentDateTime().addSecs(-600);
    n.Ide.dSaiEnt = n.Ide.dEmi;
    n.Ide.indFinal = nfe::cfNao;
    n.Dest.CNPJCPF = QStringLiteral("11444777000161");
    n.Dest.indIEDest = nfe::inContribuinte;
    n.Dest.IE = QStringLiteral("244123457116");
    nfe::TICMSTot& t = n.Total.ICMSTot;
    t = {};
    for (int i = 0; i < n.Det.Count(); ++i) {
        nfe::TDetCollectionItem& d = n.Det[i];
        d.Prod.vUnCom = d.Prod.vUnTrib = 23.45;
        const double vProd = duas(double(d.Prod.qCom) * 23.45);
        d.Prod.vProd = vProd;
        d.Prod.vDesc = 0;
        nfe::TICMS& icms = d.Imposto.ICMS;
        icms.CST = nfe::cst00;
        icms.vBC = vProd;
        icms.vICMS = duas(vProd * 0.18);
        icms.vBCST = icms.pICMSST = icms.vICMSST = icms.pMVAST = 0;
        d.Imposto.IPI.vBC = vProd;
        d.Imposto.IPI.vIPI = duas(vProd * 0.05);
        d.Imposto.PIS.vBC = d.Imposto.COFINS.vBC = vProd;
        d.Imposto.PIS.vPIS = duas(vProd * 0.0165);
        d.Imposto.COFINS.vCOFINS = duas(vProd * 0.076);
        t.vProd = double(t.vProd) + vProd;
        t.vBC = double(t.vBC) + vProd;
        t.vICMS = double(t.vICMS) + double(icms.vICMS);
        t.vIPI = double(t.vIPI) + double(d.Imposto.IPI.vIPI);
        t.vPIS = double(t.vPIS) + double(d.Imposto.PIS.vPIS);
        t.vCOFINS = double(t.vCOFINS) + double(d.Imposto.COFINS.vCOFINS);
    }
    t.vNF = double(t.vProd) + double(t.vIPI);
    n.pag[0].vPag = t.vNF;
    nfe::TNFeW w(n);
    w.Opcoes.GerarTagAssinatura = nfe::taSempre;
    if (!w.GerarXml())
        return {};
    QString erro;
    return test::AssinaturaTeste::Instancia().Assinar(w.Gerador.ArquivoFormatoXML, erro).toUtf8();
}

} // namespace tavoren::bench
