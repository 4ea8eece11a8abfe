#pragma once
// TCTeW writes one TCTe as the XML of the published CT-e layouts (versions 2.00, 3.00 and 4.00) for the four kinds
// of document: CT-e (model 57), CT-e OS (67), GTV-e (64) and simplified CT-e (57 with tpCTe 5 or 6), wrapped in
// its processed form with protCTe when the model holds a protocol number. Every field goes through the
// generator's checked calls; the writer never raises for bad data: each problem is one line of
// Gerador.ListaDeAlertas and GerarXml is true only when that list stayed empty.
//
// The class is split over four sources: CTeW.cpp (frame, identification, complement, issuer, parties, value,
// taxes, closing groups), CTeWNormal.cpp (normal CT-e and CT-e OS content, complement and annulment),
// CTeWModais.cpp (the modal groups) and CTeWGTVe.cpp (GTV-e and simplified CT-e groups).

#include "cte/model/CTe.h"
#include "cte/model/CTeServicos.h"
#include "dfe/DFeUtil.h"
#include "dfe/Gerador.h"

#include <QString>

#include <algorithm>
#include <functional>

namespace tavoren::cte {

// Options of the CT-e writer (not the generator's own TGeradorOpcoes).
class TGeradorOpcoes {
public:
    // Complete municipality codes and names from the IBGE list in PathArquivoMunicipios.
    bool NormatizarMunicipios = false;
    TdfeTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
    QString PathArquivoMunicipios;
    // Check state registrations (IE) and SUFRAMA numbers (ISUF, PIN).
    bool ValidarInscricoes = false;
};

class TCTeW {
public:
    // The writer refers to the document; it never owns nor frees it.
    explicit TCTeW(TCTe& cte);
    TCTeW(const TCTeW&) = delete;
    TCTeW& operator=(const TCTeW&) = delete;

    TGerador Gerador;
    TCTe& CTe;
    TGeradorOpcoes Opcoes;
    TVersaoCTe VersaoDF = ve400;
    TModeloCTe ModeloDF = moCTe;
    // The technical responsible's security code and its identifier (infRespTec's hashCSRT; never written itself).
    int IdCSRT = 0;
    QString CSRT;
    // The 44 digits of the access key of the last run.
    QString ChaveCTe;

    // Writes the whole document into Gerador.ArquivoFormatoXML (no XML declaration). Writes back infCTe.Id,
    // ide.cDV, ide.cCT, the signature's reference, a party address's country 0 as 1058, and drops autXML entries
    // naming a party. True when no alert was raised.
    bool GerarXml();

private:
    // ---- frame and closing groups (CTeW.cpp) ----------------------------------------------------------------
    void GerarInfCTe();
    void GerarAutXML();
    void GerarInfRespTec();
    void GerarInfCTeSupl();
    void GerarProtCTe();
    // ---- identification, complement, issuer (CTeW.cpp) ------------------------------------------------------
    void GerarIde();
    void GerarToma03e4();
    void GerarInfPercurso();
    void GerarCompl();
    void GerarFluxo();
    void GerarEntrega();
    void GerarObs();
    void GerarEmit();
    // ---- parties, value, taxes (CTeW.cpp) -------------------------------------------------------------------
    void GerarToma();
    void GerarRem();
    void GerarExped();
    void GerarReceb();
    void GerarDest();
    void GerarVPrest();
    void GerarComp(const TCompCollection& comp);
    void GerarImp();
    void GerarICMS();
    void GerarICMSUFFim();
    void GerarInfTribFed();
    // ---- normal CT-e and CT-e OS content (CTeWNormal.cpp) ---------------------------------------------------
    void GerarInfCTeNorm();
    void GerarInfCarga(const TInfCarga& carga);
    void GerarInfDoc();
    void GerarInfNF(const TInfNFCollection& lista);
    void GerarInfNFe(const TInfNFeCollection& lista);
    void GerarInfOutros(const TInfOutrosCollection& lista);
    // The end every carried document shares: PIN (when the kind has it), dPrev, then its units.
    void GerarPrevisaoEUnidades(const QString* PIN, const QDateTime& dPrev, const TinfUnidCargaCollection& carga,
                                const TinfUnidTranspNFCollection& transporte);
    void GerarUnidades(const TinfUnidCargaCollection& carga, const TinfUnidTranspNFCollection& transporte);
    void GerarInfUnidCarga(const TinfUnidCargaCollection& lista);
    void GerarDocAnt();
    void GerarSeg();
    void GerarPeri();
    void GerarVeicNovos();
    void GerarCobr(const TCobr& cobr);
    void GerarInfCteSub(const TInfCteSub& sub);
    void GerarTomaICMS(const TTomaICMS& toma);
    void GerarInfGlobalizado();
    void GerarInfServVinc();
    void GerarInfServico();
    void GerarInfDocRef();
    void GerarInfGTVe();
    void GerarInfCteComp();
    void GerarInfCteAnu();
    // ---- modal groups (CTeWModais.cpp) ----------------------------------------------------------------------
    // infModal with versaoModal around the group of the modal `ide.modal` names, of `rodo`, `aereo` and `aquav`
    // (the simplified CT-e's own) or of infCTeNorm.
    void GerarInfModal(const TRodo& rodo, const TAereo& aereo, const TAquav& aquav);
    void GerarRodo(const TRodo& rodo);
    void GerarRodoOS();
    void GerarAereo(const TAereo& aereo);
    void GerarAquav(const TAquav& aquav);
    void GerarFerrov();
    void GerarDuto();
    void GerarMultimodal();
    // ---- GTV-e and simplified CT-e (CTeWGTVe.cpp) -----------------------------------------------------------
    void GerarOrigemDestino(const TEnderEmit& e, bool origem);
    void GerarDetGTV();
    void GerarDet();
    void GerarInfDocAnt(const TinfDocAntCollection& lista);
    void GerarInfModalSimp();
    void GerarTotal();

public:
    // ---- conventions shared by every group ------------------------------------------------------------------
    bool Desde(TVersaoCTe v) const { return VersaoDF >= v; }
    // A date-time with the offset of the state of ide.cUF ('' for an empty one): 25 characters.
    QString DataHoraComFusoUF(const QDateTime& dataHora) const;
    // A date-time field by version: with zone (25-25) from 3.00, without (19-19) in 2.00; an empty optional one
    // is left out, an empty required one written empty with its alert.
    void GerarDataHora(QStringView tag, QAnyStringView ID, int ocorrencias, const QDateTime& valor,
                       QAnyStringView descricao, bool semFusoEm200 = true);
    // A party's CNPJ or CPF by its digits; a foreign party (`cPais` not 1058) writes CNPJ "00000000000000".
    void GerarCNPJCPF(QAnyStringView ID, const QString& cnpjCpf, int cPais = 1058);
    // A party's IE: "ISENTO" as given (required), else its digits (optional); checked against `uf` with
    // ValidarInscricoes.
    void GerarIEParte(QAnyStringView ID, const QString& ie, const QString& uf);
    // An IE written only when filled ("ISENTO" as given 0-14, else its digits 2-14).
    void GerarIEOpcional(QAnyStringView ID, const QString& ie, const QString& uf);
    // A party's address (enderToma, enderReme ...): country 0 already set to 1058 by the caller.
    void GerarEndereco(QStringView grupo, QAnyStringView ID, const TEndereco& e);
    // An address of the issuer's kind (enderEmit, the GTV-e's origem and destino), always Brazilian.
    void GerarEnderEmit(QStringView grupo, QAnyStringView ID, const TEnderEmit& e);
    // The fields every address writes, after the municipality adjustment: xLgr (2-255, or 2-60 for the issuer's
    // kind), nro and xBairro (optional in a railway's address), xCpl, cMun (checked on the model's code), xMun, CEP,
    // UF (checked). The caller opens and closes the group and writes what follows UF.
    struct TLogradouro {
        const QString& xLgr;
        const QString& nro;
        const QString& xCpl;
        const QString& xBairro;
        int cMun;
        const QString& xMun;
        int CEP;
        const QString& UF;
    };
    enum TFormaLogradouro : std::uint8_t { lgParte, lgEmitente, lgFerrovia };
    void GerarLogradouro(const TLogradouro& l, bool brasileiro, TFormaLogradouro forma);
    // One party of the family (sender, dispatcher, receiver, recipient, the takers): `antes` writes the fields
    // that open the group; then the CNPJ or CPF (a foreign one as zeros), IE, xNome (as given), xFant (when the
    // group has it), fone, what `antesDoEndereco` writes, the address group and email. A country 0 of the address
    // becomes 1058 in the model first.
    void GerarParte(QStringView grupo, QStringView grupoEndereco, TEndereco& endereco, const QString& cnpjCpf,
                    const QString& ie, const QString& xNome, const QString* xFant, const QString& fone,
                    const QString& email, const std::function<void()>& antes = {},
                    const std::function<void()>& antesDoEndereco = {});
    // A required IE of its digits (2-14), checked against `uf` with ValidarInscricoes.
    void GerarIEObrigatorio(QAnyStringView ID, const QString& ie, const QString& uf);
    // A referenced access key: digits 44-44 (`ocorrencias`), checked when filled.
    template <TTextoFixo Tag>
    void GerarChave(QAnyStringView ID, int ocorrencias, const QString& chave, QAnyStringView descricao)
    {
        // A key mostly holds its 44 digits alone: a valid key of 44 characters is that, and is written as it
        // stands; any other form is reduced to its digits.
        const bool valida = chave.isEmpty() || ValidarChaveAcessoDFe(chave);
        const bool comoEsta = valida && (chave.isEmpty() || chave.size() == 44);
        const QString outra = comoEsta ? QString() : SomenteDigitos(chave);
        const QString& digitos = comoEsta ? chave : outra;
        Gerador.GerarCampo<fcDigitos, Tag, 44, 44>(ID, ocorrencias, digitos, descricao);
        if (!valida && !digitos.isEmpty())
            Gerador.AdicionarAlerta(ID, Tag.view(), descricao, QStringLiteral("Conteúdo inválido"));
    }
    // The "Conteúdo inválido" checks of municipality codes and UFs.
    void ValidarMunicipio(QAnyStringView ID, QStringView tag, int cMun, QAnyStringView descricao);
    void ValidarSiglaUF(QAnyStringView ID, QStringView tag, const QString& uf, QAnyStringView descricao = {});
    void AlertarLimite(QAnyStringView ID, QStringView tag, qsizetype quantidade, qsizetype limite,
                       QAnyStringView descricao = {}, const QString& textoLimite = {});
    // The municipality code, name and UF written for an address (on copies; the model keeps its values).
    void AjustarMunicipioUF(bool brasileiro, int cMun, const QString& xMun, const QString& UF, int& cMunOut,
                            QString& xMunOut, QString& UFOut) const;
    // The party name written: in homologation the environment's text (4.00 without the hyphen).
    QString NomeParte(const QString& xNome) const;
};

} // namespace tavoren::cte
