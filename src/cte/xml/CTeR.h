#pragma once
// TCTeR reads the XML of one transport document (CT-e, CT-e OS, GTV-e or simplified CT-e, bare or in its processed
// form, layouts 2.00 to 4.00) into a TCTe through the shared tag reader: the text is parsed once
// (entities not expanded, nothing outside loaded, a DOCTYPE refused) and every group is cut out of the group that
// holds it, so a field is found only inside its own group and a list only among its own group's children.
//
// Reading never resets the model: an absent group leaves its fields as they were, lists are cleared and refilled.
// Codes outside their table take the conversion's first value (the few converted only when filled keep the
// model's). Date-times keep the clock time as written (the offset is dropped: the model holds local times).
//
//   TCTe cte;
//   TCTeR r(cte);
//   r.Leitor.Arquivo = xml;
//   r.LerXml();          // raises for a text that is not XML or whose infCte has no Id digits or version

#include "cte/model/CTe.h"
#include "cte/model/CTeServicos.h"
#include "dfe/Leitor.h"

#include <QString>

namespace tavoren::cte {

class TCTeR {
public:
    // The reader refers to the document; it never owns nor frees it.
    explicit TCTeR(TCTe& cte);
    TCTeR(const TCTeR&) = delete;
    TCTeR& operator=(const TCTeR&) = delete;

    dfe::TLeitor Leitor;
    TCTe& CTe;
    // The layout version found in the text; any version but 3 and 4 is read as 2.00.
    TVersaoCTe VersaoDF = ve200;

    // Reads Leitor.Arquivo into CTe; true. Raises EVUVuDFeExceptionSemId "Não encontrei o atributo: Id" when infCte's
    // Id holds no digit, "Não encontrei o atributo: versao" when its version is no number, and for a text that is
    // not XML.
    bool LerXml();

private:
    friend struct dfe::TGruposLeitor<TCTeR>; // the groups both families read alike
    bool Desde(TVersaoCTe v) const { return VersaoDF >= v; }
    // The tag reader's cuts: the n-th group `tag` inside the group at level `nivel` - 1 (any depth), or among its
    // children only.
    bool Grupo(int nivel, const char* tag, int ocorrencia = 1);
    bool Filho(int nivel, const char* tag, int ocorrencia = 1);
    // Fields of the group cut last; an absent one reads as '', 0 or no date.
    QString Texto(const char* tag, const char* parar = nullptr);
    int Inteiro(const char* tag);
    Currency Decimal(const char* tag);
    double Real(const char* tag);
    QDateTime Data(const char* tag);
    QDateTime DataHora(const char* tag);
    QDateTime Hora(const char* tag);
    QString CNPJCPF(const char* parar = nullptr);

    void LerIde();
    void LerToma03e4();
    void LerCompl();
    void LerEmit();
    void LerToma();
    void LerRem();
    template <typename Parte>
    void LerExpedOuReceb(const char* grupo, const char* endereco, Parte& p, TEndereco& e);
    void LerDest();
    // Level conventions: `pai` is the level of the group already cut that holds what is read (0: the whole text);
    // `nivel` the level at which the group read was cut.
    void LerEndereco(int pai, const char* grupo, TEndereco& e);
    void LerEnderEmit(int pai, const char* grupo, TEnderEmit& e);
    void LerLocal(int pai, const char* grupo, TLocal& l);
    void LerVPrest();
    void LerComp(int pai, TCompCollection& lista);
    void LerImp();
    void LerInfCTeNorm();
    void LerInfCarga(int nivel, TInfCarga& carga);
    void LerInfDoc(int nivel);
    void LerInfNFe(int nivel, TInfNFeCollection& lista);
    // The units of the document group cut at level `nivel`.
    void LerUnidades(int nivel, TinfUnidCargaCollection& carga, TinfUnidTranspNFCollection& transporte);
    void LerInfUnidCarga(int pai, TinfUnidCargaCollection& lista);
    void LerDocAnt(int nivel);
    void LerSeg(int pai);
    void LerPeri(int pai, TPeriCollection& lista);
    void LerCobr(int nivel, TCobr& cobr);
    void LerInfCteSub(int nivel, TInfCteSub& sub);
    void LerModais(int nivel, TRodo& rodo, TAereo& aereo, TAquav& aquav);
    void LerRodo(int nivel, TRodo& rodo);
    void LerRodoOS(int nivel);
    void LerAereo(int nivel, TAereo& aereo);
    void LerAquav(int nivel, TAquav& aquav);
    void LerFerrov(int nivel);
    void LerInfCteComp();
    void LerInfCteAnu();
    void LerDetGTV();
    void LerDet();
    void LerTotal();
    void LerAutXML();
    void LerInfRespTec();
    void LerInfCTeSupl();
    void LerAssinatura();
    void LerProtCTe();
};

} // namespace tavoren::cte
