#include "model/NFeW.h"

#include "dfe/DFeFusoHorario.h"

namespace tavoren::nfe {

namespace {
TLayoutTXTNFe g_layoutTXT = nullptr;
} // namespace

void RegistrarLayoutTXTNFe(TLayoutTXTNFe layout)
{
    g_layoutTXT = layout;
}

TNFeW::TNFeW(TNFe& nfe) : NFe(nfe) {}

bool TNFeW::GerarXml()
{
    GerarDet();
    return Gerador.ListaDeAlertas.isEmpty();
}

void TNFeW::AjustarMunicipioUF(int, int cMun, const QString& xMun, const QString& UF, int& cMunOut, QString& xMunOut, QString& UFOut) const
{
    cMunOut = cMun;
    xMunOut = xMun;
    UFOut = UF;
}

QString TNFeW::DataHoraComFusoUF(const QDateTime& dataHora) const
{
    return DataHoraComFuso(dataHora, NFe.Ide.cUF);
}

void TNFeW::AlertarLimite(const QString& ID, const QString& tag, const QString& descricao, int limite)
{
    Gerador.AdicionarAlerta(ID, tag, descricao, QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") + QString::number(limite));
}

void TNFeW::GerarEnderDest(QString& UF) { UF.clear(); }
void TNFeW::GerarInfNFe() {}
void TNFeW::GerarIde() {}
void TNFeW::GerarIdeNFref() {}
void TNFeW::GerarEmit() {}
void TNFeW::GerarEnderEmit() {}
void TNFeW::GerarAvulsa() {}
void TNFeW::GerarDest() {}
void TNFeW::GerarRetirada() {}
void TNFeW::GerarEntrega() {}
void TNFeW::GerarAutXML() {}
void TNFeW::GerarAgropecuario() {}
void TNFeW::GerarInfNFeSupl() {}
void TNFeW::GerarProtNFe() {}
void TNFeW::GerarTotal() {}
void TNFeW::GerarICMSTot() {}
void TNFeW::GerarISSQNtot() {}
void TNFeW::GerarRetTrib() {}
void TNFeW::GerarTransp() {}
void TNFeW::GerarTransporta() {}
void TNFeW::GerarRetTransp() {}
void TNFeW::GerarVeicTransp() {}
void TNFeW::GerarReboque() {}
void TNFeW::GerarVol() {}
void TNFeW::GerarCobr() {}
void TNFeW::GerarFat() {}
void TNFeW::GerarDup() {}
void TNFeW::GerarPag() {}
void TNFeW::GerarInfIntermed() {}
void TNFeW::GerarInfAdic() {}
void TNFeW::GerarObsCont() {}
void TNFeW::GerarObsFisco() {}
void TNFeW::GerarProcRef() {}
void TNFeW::GerarExporta() {}
void TNFeW::GerarCompra() {}
void TNFeW::GerarCana() {}
void TNFeW::GerarForDia() {}
void TNFeW::GerarDeduc() {}
void TNFeW::GerarInfRespTec() {}
void TNFeW::GerarRefNFe(int) {}
void TNFeW::GerarRefNF(int) {}
void TNFeW::GerarRefNFP(int) {}
void TNFeW::GerarRefCTe(int) {}
void TNFeW::GerarRefECF(int) {}
void TNFeW::GerarLacres(int) {}

} // namespace tavoren::nfe
