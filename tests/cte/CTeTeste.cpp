/*
 * Supplies CT-e documents and event details filled with fixed values, and validates written XML
 * against the layout's schema files. PreencherCTe fills the structure step by step according to
 * kind, modal and version, and ends by deriving the QR code text from the key that ChaveDoExemplo
 * computes out of the fields just set. DocumentosTeste and EventosTeste are tables built once,
 * whose functions work on an object the caller passes in: a filled document to adjust, or an event
 * whose detail is to be filled. On the checking side, ErrosModal cuts the modal group out of a
 * document and hands it to ErrosSchema, which resolves file names against PastaSchemasCTe.
 */
#include "CTeTeste.h"

#include "dfe/DFeUtil.h"
#include "dfe/Leitor.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/EscritaTeste.h"

#include <QDir>

namespace tavoren::cte::teste {

#ifndef TAVOREN_SCHEMAS_DIR
#error "TAVOREN_SCHEMAS_DIR must name the schema folder"
#endif

using namespace Qt::StringLiterals;

QString PastaSchemasCTe()
{
    // cleanPath removes doubled separators and resolves "." and ".." parts, so a schema folder
    // configured with a trailing slash still gives a plain path to which ErrosSchema can add "/"
    // and a file name.
    return QDir::cleanPath(tavoren::test::CaminhoFonte(TAVOREN_SCHEMAS_DIR) + QStringLiteral("/cte/PL_CTe_400"));
}

QString ErrosSchema(const QString& xml, const QString& schema)
{
    // `schema` is a bare file name, such as "cte_v4.00.xsd"; the folder is put in front here, so
    // callers must not pass a path.
    return tavoren::teste::ErrosSchemaArquivo(xml, PastaSchemasCTe() + QLatin1Char('/') + schema);
}

QString SchemaDoDocumento(TModeloCTe modelo, bool processado)
{
    // The default branch serves moCTe and also takes a kind added to the enum later, which would
    // be checked against the ordinary CT-e schema until it gets a case of its own.
    switch (modelo) {
    case moCTeOS: return processado ? u"procCTeOS_v4.00.xsd"_s : u"cteOS_v4.00.xsd"_s;
    case moGTVe: return processado ? u"procGTVe_v4.00.xsd"_s : u"GTVe_v4.00.xsd"_s;
    case moCTeSimp: return processado ? u"procCTeSimp_v4.00.xsd"_s : u"cteSimp_v4.00.xsd"_s;
    default: return processado ? u"procCTe_v4.00.xsd"_s : u"cte_v4.00.xsd"_s;
    }
}

QString ErrosModal(const QString& xml)
{
    // Pairs each group name with its schema. The loop below stops at the first group found, so a
    // single group is validated per document, and a new modal needs a row here or it ends in the
    // error text.
    static const std::pair<const char*, const char*> kModais[] = {
        {"rodoOS", "cteModalRodoviarioOS_v4.00.xsd"}, {"rodo", "cteModalRodoviario_v4.00.xsd"},
        {"aereo", "cteModalAereo_v4.00.xsd"},         {"aquav", "cteModalAquaviario_v4.00.xsd"},
        {"ferrov", "cteModalFerroviario_v4.00.xsd"},   {"duto", "cteModalDutoviario_v4.00.xsd"},
        {"multimodal", "cteMultiModal_v4.00.xsd"}};
    // No infModal gives an empty result, which callers read as valid; kinds without a modal group
    // can therefore go through the same check.
    const QString infModal = dfe::ElementoComoEscrito(xml, "infModal");
    if (infModal.isEmpty())
        return {};
    for (const auto& [grupo, schema] : kModais) {
        const QString modal = dfe::ExtrairGrupoDFe(infModal, QLatin1String(grupo), kNameSpaceCTe);
        if (!modal.isEmpty())
            return ErrosSchema(modal, QLatin1String(schema));
    }
    // The text is returned as if it were a validator message: an infModal holding none of the
    // listed groups has to count as a failure, since an empty string would pass for valid.
    return QStringLiteral("infModal without a modal group");
}

QString ChaveTeste(int modelo, int numero, const QString& cnpj)
{
    // Everything but the arguments is fixed: state 35, February 2024, series 1, emission type 1.
    // The numeric code follows the number, so 4512 gives 10004512, and it keeps eight digits up to
    // number 89999999. Equal arguments thus give the same key, which lets documents and events
    // refer to the same NF-e.
    return dfe::GerarChaveAcesso(35, QDateTime(QDate(2024, 2, 20), QTime(9, 0)), cnpj, 1, numero, 1, 10000000 + numero,
                                 modelo);
}

namespace {

// Two consistent addresses, chosen by `rio`: city code, city name, postal code and state change
// together, so a new variant has to replace them all.
void Endereco(TEndereco& e, bool rio = false)
{
    e.xLgr = rio ? u"AVENIDA ATLANTICA"_s : u"RUA DAS FLORES"_s;
    e.nro = rio ? u"1702"_s : u"100"_s;
    e.xBairro = rio ? u"COPACABANA"_s : u"CENTRO"_s;
    e.cMun = rio ? 3304557 : 3550308;
    e.xMun = rio ? u"RIO DE JANEIRO"_s : u"SAO PAULO"_s;
    // The postal code is an integer, so the São Paulo one, 01001000, is given without its leading
    // zero. Typing that zero in C++ would make the literal octal and change its value.
    e.CEP = rio ? 22021001 : 1001000;
    e.UF = rio ? u"RJ"_s : u"SP"_s;
    e.cPais = 1058;
    e.xPais = u"BRASIL"_s;
}

void EnderecoEmit(TEnderEmit& e)
{
    e.xLgr = u"RUA DO PORTO"_s;
    e.nro = u"50"_s;
    e.xBairro = u"BRAS"_s;
    e.cMun = 3550308;
    e.xMun = u"SAO PAULO"_s;
    e.CEP = 3012000;
    e.UF = u"SP"_s;
    e.fone = u"1133334444"_s;
}

} // namespace

// Sets fields and appends items but clears nothing, so `cte` should arrive freshly constructed: a
// second call on the same object would add another observation, component and measure to those
// already there.
void PreencherCTe(TCTe& cte, TModeloCTe modelo, TdfeModal modal, TVersaoCTe versao)
{
    cte.infCTe.versao = VersaoCTeToDbl(versao);
    TIde& ide = cte.ide;
    ide.cUF = 35;
    ide.cCT = 12345678;
    ide.CFOP = 5353;
    ide.natOp = u"PRESTACAO DE SERVICO DE TRANSPORTE"_s;
    // The simplified CT-e shares model 57 with the ordinary one; tpCTe below is what tells them
    // apart. The model is also part of the access key, so it has to be set before the key is
    // computed at the end.
    ide.mod = modelo == moGTVe ? 64 : modelo == moCTeOS ? 67 : 57;
    ide.serie = 1;
    ide.nCT = 123;
    ide.dhEmi = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30));
    ide.tpImp = tiRetrato;
    ide.tpEmis = teNormal;
    ide.tpAmb = taHomologacao;
    ide.tpCTe = modelo == moGTVe ? tcGTVe : modelo == moCTeSimp ? tcCTeSimp : tcNormal;
    ide.procEmi = peAplicativoContribuinte;
    ide.verProc = u"Tavoren 1.0"_s;
    ide.cMunEnv = 3550308;
    ide.xMunEnv = u"SAO PAULO"_s;
    ide.UFEnv = u"SP"_s;
    // The `modal` argument counts for moCTe alone; the other kinds are fixed to mdl01 whatever the
    // caller passes.
    ide.modal = modelo == moCTe ? modal : mdl01;
    ide.tpServ = modelo == moCTeOS ? tsTransportePessoas : modelo == moGTVe ? tsGTV : tsNormal;
    // Only what each kind carries, so that the document read back is the one written.
    if (modelo != moGTVe) {
        ide.UFIni = u"SP"_s;
        ide.UFFim = u"RJ"_s;
    }
    // The simplified CT-e is left out because it carries the start and end cities in its det item,
    // filled further down.
    if (modelo == moCTe || modelo == moCTeOS) {
        ide.cMunIni = 3550308;
        ide.xMunIni = u"SAO PAULO"_s;
        ide.cMunFim = 3304557;
        ide.xMunFim = u"RIO DE JANEIRO"_s;
    }
    if (modelo == moCTe || modelo == moCTeSimp)
        ide.retira = rtNao;
    if (modelo == moGTVe) {
        ide.dhSaidaOrig = QDateTime(QDate(2024, 3, 5), QTime(11, 0, 0));
        ide.dhChegadaDest = QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0));
    }
    if (modelo == moCTeOS)
        ide.infPercurso.New()->UFPer = u"MG"_s;

    cte.Compl.xObs = u"Entregar no horario comercial"_s;
    cte.Compl.ObsCont.New()->xCampo = u"Pedido"_s;
    // Index 0 is the item appended on the line before, which holds only while the collection was
    // empty on entry.
    cte.Compl.ObsCont[0].xTexto = u"4512"_s;

    TEmit& e = cte.Emit;
    e.CNPJ = u"11222333000181"_s;
    e.IE = u"110042490114"_s;
    e.xNome = u"TRANSPORTES TAVOREN LTDA"_s;
    e.xFant = u"TAVOREN"_s;
    EnderecoEmit(e.enderEmit);
    if (modelo != moGTVe)
        e.CRT = crtTipo3;

    // These two kinds name the service taker directly. The other two get a sender and a recipient
    // in the next block, and the same company data serves as taker here and as sender there.
    if (modelo == moCTeOS || modelo == moCTeSimp) {
        TToma& t = cte.toma;
        t.toma = tmRemetente;
        t.indIEToma = inContribuinte;
        t.CNPJCPF = u"33000167000101"_s;
        t.IE = u"110042490114"_s;
        t.xNome = u"DISTRIBUIDORA EXEMPLO SA"_s;
        Endereco(t.enderToma);
    }
    if (modelo != moCTeOS && modelo != moCTeSimp) {
        TRem& r = cte.rem;
        r.CNPJCPF = u"33000167000101"_s;
        r.IE = u"110042490114"_s;
        r.xNome = u"DISTRIBUIDORA EXEMPLO SA"_s;
        r.fone = u"1140041234"_s;
        Endereco(r.enderReme);
        TDest& d = cte.dest;
        d.CNPJCPF = u"52998224725"_s;
        d.xNome = u"MARIA DA SILVA"_s;
        // `true` selects the Rio address, in agreement with the RJ destination set in ide for the
        // kinds that have one.
        Endereco(d.enderDest, true);
        d.email = u"maria@example.com"_s;
    }

    if (modelo == moCTe || modelo == moCTeOS) {
        // The amounts have to agree: the single component of 150.00 makes up both the total and
        // the amount receivable, and the same 150.00 is the ICMS base below.
        cte.vPrest.vTPrest = 150.0;
        cte.vPrest.vRec = 150.0;
        TCompCollectionItem* c = cte.vPrest.Comp.New();
        c->xNome = u"FRETE PESO"_s;
        c->vComp = 150.0;
    }
    if (modelo != moGTVe) {
        cte.imp.ICMS.SituacaoICMS = cst00;
        // The tax situation is set in two places, on ICMS itself and inside its ICMS00 group;
        // changing the case means changing both, along with the group that is filled.
        cte.imp.ICMS.ICMS00.CST = cst00;
        cte.imp.ICMS.ICMS00.vBC = 150.0;
        cte.imp.ICMS.ICMS00.pICMS = 12.0;
        // Follows from the two lines above: 150.00 at 12% is 18.00. Change the base or the rate
        // and this has to be recomputed by hand.
        cte.imp.ICMS.ICMS00.vICMS = 18.0;
    }

    TInfCTeNorm& n = cte.infCTeNorm;
    if (modelo == moCTe || modelo == moCTeSimp) {
        // The simplified CT-e keeps its cargo at the top of the document, the ordinary one inside
        // infCTeNorm. Both sides of the conditional are lvalues of one type, so the reference
        // binds to the real member and the lines below write into the document, not into a copy.
        TInfCarga& carga = modelo == moCTeSimp ? cte.infCarga : n.infCarga;
        carga.vCarga = 1000.0;
        carga.proPred = u"DIVERSOS"_s;
        TInfQCollectionItem* q = carga.infQ.Add();
        q->cUnid = umd01;
        // The simplified CT-e's measure is a code of the layout's list.
        q->tpMed = modelo == moCTeSimp ? u"01"_s : u"PESO BRUTO"_s;
        q->qCarga = 120.5;
    }
    if (modelo == moCTe) {
        n.infDoc.infNFe.Add()->chave = ChaveTeste(55, 4512);
        // Fills just the group of the chosen modal, leaving the others at their defaults, so that
        // what is read back can match what was written.
        switch (modal) {
        case mdl01:
            n.rodo.RNTRC = u"12345678"_s;
            // The expected date is set for layout 2.00 only. A null QTime beside a valid date
            // makes QDateTime use midnight, here and in the other date-only fields.
            if (versao == ve200)
                n.rodo.dPrev = QDateTime(QDate(2024, 3, 7), QTime());
            break;
        case mdl02:
            n.aereo.nMinu = 123456789;
            n.aereo.dPrevAereo = QDateTime(QDate(2024, 3, 6), QTime());
            n.aereo.natCarga.xDime = u"10X20X30"_s;
            n.aereo.natCarga.cInfManu.New()->cInfManu = im01;
            if (versao != ve200) // 2.00 had no code 15
                n.aereo.natCarga.cInfManu.New()->cInfManu = im15;
            n.aereo.tarifa.CL = u"G"_s;
            n.aereo.tarifa.vTar = 100.0;
            break;
        case mdl03:
            n.aquav.vPrest = 150.0;
            n.aquav.vAFRMM = 37.5;
            n.aquav.xNavio = u"NAVIO EXEMPLO"_s;
            n.aquav.nViag = u"12"_s;
            n.aquav.direc = drSul;
            n.aquav.irin = u"PP1234"_s;
            n.aquav.tpNav = tnv1;
            break;
        case mdl04:
            n.ferrov.tpTraf = ttProprio;
            n.ferrov.fluxo = u"F12345"_s;
            break;
        case mdl05:
            // Six decimals, so a tariff written or read with fewer would no longer equal this
            // value.
            n.duto.vTar = 0.123456;
            n.duto.dIni = QDateTime(QDate(2024, 3, 5), QTime());
            n.duto.dFim = QDateTime(QDate(2024, 3, 6), QTime());
            break;
        case mdl06:
            n.multimodal.COTM = u"COTM-001"_s;
            n.multimodal.indNegociavel = inNegociavel;
            if (versao != ve200) { // the insurance came with 3.00
                n.multimodal.xSeg = u"SEGURADORA EXEMPLO"_s;
                n.multimodal.CNPJ = u"00000000000191"_s;
                n.multimodal.nApol = u"AP-77"_s;
                n.multimodal.nAver = u"AV-12"_s;
            }
            break;
        }
    } else if (modelo == moCTeOS) {
        n.infServico.xDescServ = u"FRETAMENTO DE ONIBUS"_s;
        n.infServico.qCarga = 40.0;
        TSegCollectionItem* s = n.seg.Add();
        s->respSeg = rsEmitenteCTe;
        s->xSeg = u"SEGURADORA EXEMPLO"_s;
        s->nApol = u"AP-77"_s;
        n.rodoOS.TAF = u"123456789012"_s;
        n.rodoOS.veic.placa = u"ABC1D23"_s;
        n.rodoOS.veic.UF = u"SP"_s;
        n.rodoOS.infFretamento.tpFretamento = tfEventual;
        n.rodoOS.infFretamento.dhViagem = QDateTime(QDate(2024, 3, 10), QTime(7, 0, 0));
    } else if (modelo == moGTVe) {
        EnderecoEmit(cte.origem);
        EnderecoEmit(cte.destino);
        // Has to follow EnderecoEmit, which sets the street too; the destination then differs from
        // the origin by its street alone.
        cte.destino.xLgr = u"RUA DO BANCO"_s;
        TinfEspecieCollectionItem* es = cte.detGTV.infEspecie.New();
        es->tpEspecie = esTipo1;
        es->vEspecie = 50000.0;
        es->tpNumerario = tnTipo1;
        cte.detGTV.qCarga = 2.0;
        TinfVeiculoCollectionItem* v = cte.detGTV.infVeiculo.New();
        v->placa = u"ABC1D23"_s;
        v->UF = u"SP"_s;
    } else {
        // Reached by moCTeSimp. One delivery carries the whole service, so its 150.00 must equal
        // the totals set at the end of this block.
        TdetCollectionItem* d = cte.det.New();
        d->cMunIni = 3550308;
        d->xMunIni = u"SAO PAULO"_s;
        d->cMunFim = 3304557;
        d->xMunFim = u"RIO DE JANEIRO"_s;
        d->vPrest = 150.0;
        d->vRec = 150.0;
        d->infNFe.Add()->chave = ChaveTeste(55, 4512);
        cte.infModal.rodo.RNTRC = u"12345678"_s;
        cte.total.vTPrest = 150.0;
        cte.total.vTRec = 150.0;
    }

    if (versao != ve200) {
        cte.infRespTec.CNPJ = u"11222333000181"_s;
        cte.infRespTec.xContato = u"Suporte Tavoren"_s;
        cte.infRespTec.email = u"suporte@example.com"_s;
        cte.infRespTec.fone = u"1133334444"_s;
    }
    // Must stay after ide and Emit are filled, because ChaveDoExemplo reads the state, date, CNPJ,
    // series, number, code and model from them. The text is built once: changing one of those
    // fields after this call does not update it.
    cte.infCTeSupl.qrCodCTe = u"https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe="_s +
                              ChaveDoExemplo(cte) + u"&tpAmb=2"_s;
    cte.signature.DigestValue = u"AAAAAAAAAAAAAAAAAAAAAAAAAAA="_s;
    cte.signature.SignatureValue = u"AAAA"_s;
    cte.signature.X509Certificate = u"AAAA"_s;
}

QString ChaveDoExemplo(const TCTe& cte)
{
    const TIde& ide = cte.ide;
    // Uses the document's own cCT as the numeric code, so the key can be known before anything is
    // written. The emission type goes through its layout text to become a number, rather than
    // relying on the enum's position. PreencherCTe's default document gives state 35, March 2024,
    // series 1, number 123, code 12345678 and model 57.
    return dfe::GerarChaveAcesso(ide.cUF, ide.dhEmi, cte.Emit.CNPJ, ide.serie, ide.nCT, TpEmisToStr(ide.tpEmis).toInt(),
                                 ide.cCT, ide.mod);
}

const std::vector<TDocumentoTeste>& DocumentosTeste()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Rows ending in {} hold an empty std::function, and calling one throws
    // std::bad_function_call: test `ajustar` before using it, and run it after PreencherCTe, whose
    // values it overrides.
    static const std::vector<TDocumentoTeste> documentos{
        {"CT-e rodoviário", moCTe, mdl01, {}},
        {"CT-e aéreo", moCTe, mdl02, {}},
        {"CT-e aquaviário", moCTe, mdl03, {}},
        {"CT-e ferroviário", moCTe, mdl04, {}},
        {"CT-e dutoviário", moCTe, mdl05, {}},
        {"CT-e multimodal", moCTe, mdl06, {}},
        {"CT-e em produção", moCTe, mdl01, [](TCTe& c) { c.ide.tpAmb = taProducao; }},
        {"CT-e OS rodoviário de passageiros", moCTeOS, mdl01, {}},
        {"CT-e OS rodoviário de outro serviço",
         moCTeOS, mdl01,
         [](TCTe& c) {
             c.ide.tpServ = tsExcessoBagagem;
             c.imp.infTribFed.vPIS = 0.98;
             // PreencherCTe describes an occasional passenger charter; assigning an empty value
             // takes that group back out for a service that is not passenger transport.
             c.infCTeNorm.rodoOS.infFretamento = {};
         }},
        {"GTV-e", moGTVe, mdl01, {}},
        {"CT-e simplificado", moCTeSimp, mdl01, {}},
        {"CT-e de complemento",
         moCTe, mdl01,
         [](TCTe& c) {
             c.ide.tpCTe = tcComplemento;
             // Throws away the cargo, documents and modal data filled earlier, because a
             // complement refers to another CT-e instead. The key added next is that of model 57,
             // number 77.
             c.infCTeNorm = {};
             c.infCteComp10.New()->chCTe = ChaveTeste(57, 77);
         }},
        {"CT-e substituto",
         moCTe, mdl01,
         [](TCTe& c) {
             c.ide.tpCTe = tcSubstituto;
             // Unlike the complement, the substitute keeps the whole of infCTeNorm and adds the
             // reference to the CT-e it replaces.
             c.infCTeNorm.infCteSub.chCte = ChaveTeste(57, 78);
             c.infCTeNorm.infCteSub.indAlteraToma = indSim;
         }},
    };
    return documentos;
}

namespace {

// The same instant as PreencherCTe's dhEmi; the delivery events below count their times from it.
const QDateTime kQuandoEvento(QDate(2024, 3, 5), QTime(10, 20, 30));
const QString kProtEvento = u"135240000000017"_s;
const QString kHashEvento = u"AAAAAAAAAAAAAAAAAAAAAAAAAAA="_s;

} // namespace

const std::vector<TEventoTeste>& EventosTeste()
{
    // Each function appends to or sets the detail of the event it receives without clearing it, so
    // every case needs a fresh TInfEvento. The group and schema names in a row must belong to the
    // same event type as its enum value.
    static const std::vector<TEventoTeste> casos = {
        {"carta de correção", teCCe, "evCCeCTe", "evCCeCTe_v4.00.xsd",
         [](TInfEvento& e) {
             TDetEvento& d = e.detEvento;
             // Two corrections, so that repetition is covered: the first has item number 0, the
             // second 12. The value contains &, < and >, which XML must escape on writing and
             // restore on reading.
             for (int i = 1; i <= 2; ++i) {
                 TInfCorrecaoCollectionItem* c = d.infCorrecao.New();
                 c->grupoAlterado = u"rem"_s;
                 c->campoAlterado = u"xNome"_s;
                 c->valorAlterado = u"DISTRIBUIDORA & FILHOS <SA>"_s;
                 c->nroItemAlterado = i == 1 ? 0 : 12;
             }
             d.AplicarCondicaoUso();
         }},
        {"cancelamento com & e < na justificativa", teCancelamento, "evCancCTe", "evCancCTe_v4.00.xsd",
         [](TInfEvento& e) {
             e.detEvento.nProt = kProtEvento;
             e.detEvento.xJust = u"Frete & carga <errados> no documento"_s;
         }},
        {"EPEC", teEPEC, "evEPECCTe", "evEPECCTe_v4.00.xsd",
         [](TInfEvento& e) {
             TDetEvento& d = e.detEvento;
             d.xJust = u"Sem comunicacao com a SEFAZ"_s;
             // The amounts and states repeat those of PreencherCTe's document, 18.00 of ICMS on a
             // 150.00 service from SP to RJ, except for the cargo value, which has cents here.
             d.vICMS = 18.0;
             d.vICMSST = 0.0;
             d.vTPrest = 150.0;
             d.vCarga = 1000.5;
             d.toma = tmOutros;
             d.UF = u"SP"_s;
             d.CNPJCPF = u"33000167000101"_s;
             d.IE = u"110042490114"_s;
             d.modal = mdl01;
             d.UFIni = u"SP"_s;
             d.UFFim = u"RJ"_s;
             d.dhEmi = kQuandoEvento; // written, not read back
         }},
        {"registro multimodal", teMultiModal, "evRegMultimodal", "evRegMultimodal_v4.00.xsd",
         [](TInfEvento& e) {
             e.detEvento.xRegistro = u"Registro do multimodal de teste"_s; // written, not read back
             e.detEvento.nDoc = u"123"_s;
         }},
        {"prestação em desacordo", tePrestDesacordo, "evPrestDesacordo", "evPrestDesacordo_v4.00.xsd",
         [](TInfEvento& e) { e.detEvento.xObs = u"Servico nao contratado pelo tomador"_s; }},
        {"cancelamento do desacordo", teCancPrestDesacordo, "evCancPrestDesacordo",
         "evCancPrestDesacordo_v4.00.xsd", [](TInfEvento& e) { e.detEvento.nProt = kProtEvento; }},
        {"informações da GTV", teGTV, "evGTV", "evGTV_v4.00.xsd",
         [](TInfEvento& e) {
             TInfGTVCollectionItem* g = e.detEvento.infGTV.New();
             g->nDoc = u"GTV-1"_s;
             g->id = u"A1"_s;
             g->serie = u"1"_s;
             g->dEmi = QDateTime(QDate(2024, 3, 4), QTime());
             g->nDV = 7;
             g->qCarga = 3.5;
             TInfEspecieCollectionItem* es = g->infEspecie.New();
             es->tpEspecie = esTipo2;
             es->vEspecie = 1500.25;
             // The braces fill the members by position, so reordering the struct's fields would
             // silently move these strings. The recipient on the next line leaves its second value
             // empty, having a person's 11-digit document and no state registration.
             g->rem = {u"33000167000101"_s, u"110042490114"_s, u"SP"_s, u"BANCO REMETENTE"_s};
             g->dest = {u"52998224725"_s, {}, u"RJ"_s, u"MARIA DA SILVA"_s};
             g->placa = u"ABC1D23"_s;
             g->UF = u"SP"_s;
             g->RNTRC = u"12345678"_s;
         }},
        {"comprovante de entrega", teComprovanteEntregaCTe, "evCECTe", "evCECTe_v4.00.xsd",
         [](TInfEvento& e) {
             TDetEvento& d = e.detEvento;
             d.nProt = kProtEvento;
             d.UF = u"RJ"_s;
             d.dhEntrega = kQuandoEvento.addDays(1);
             d.nDoc = u"52998224725"_s;
             d.xNome = u"MARIA DA SILVA"_s;
             // South latitude and west longitude are negative; losing the sign would move the
             // point to another hemisphere.
             d.latitude = -22.906847;
             d.longitude = -43.172897;
             d.hashEntrega = kHashEvento;
             // Sixty seconds after the delivery: 6 March 2024 at 10:21:30, against 10:20:30 for
             // dhEntrega. Distinct times make a mix-up of the two fields visible.
             d.dhHashEntrega = kQuandoEvento.addDays(1).addSecs(60);
             // Number 4512 is the NF-e that PreencherCTe's ordinary and simplified documents
             // carry; 4513 adds a second entry to exercise the list.
             d.infEntrega.New()->chNFe = ChaveTeste(55, 4512);
             d.infEntrega.New()->chNFe = ChaveTeste(55, 4513);
         }},
        {"cancelamento do comprovante", teCancComprovanteEntregaCTe, "evCancCECTe", "evCancCECTe_v4.00.xsd",
         [](TInfEvento& e) {
             e.detEvento.nProt = kProtEvento;
             // Ends in 18 where nProt ends in 17, so exchanging the two protocols on writing or
             // reading changes the result.
             e.detEvento.nProtCE = u"135240000000018"_s;
         }},
        {"insucesso na entrega", teInsucessoEntregaCTe, "evIECTe", "evIECTe_v4.00.xsd",
         [](TInfEvento& e) {
             TDetEvento& d = e.detEvento;
             d.nProt = kProtEvento;
             d.UF = u"SP"_s;
             d.dhTentativaEntrega = kQuandoEvento.addDays(1);
             d.nTentativa = 2;
             d.tpMotivo = mtTipo4;
             d.xJustMotivo = u"Endereco fechado em horario comercial"_s;
             d.latitude = -23.5505;
             d.longitude = -46.6333;
             d.hashTentativaEntrega = kHashEvento;
             // Thirty seconds after the attempt, so 6 March 2024 at 10:21:00, which keeps this
             // field distinct from dhTentativaEntrega.
             d.dhHashTentativaEntrega = kQuandoEvento.addDays(1).addSecs(30);
             d.infEntrega.New()->chNFe = ChaveTeste(55, 4512);
         }},
        {"cancelamento do insucesso", teCancInsucessoEntregaCTe, "evCancIECTe", "evCancIECTe_v4.00.xsd",
         [](TInfEvento& e) {
             e.detEvento.nProt = kProtEvento;
             e.detEvento.nProtIE = u"135240000000019"_s;
         }},
    };
    return casos;
}

} // namespace tavoren::cte::teste
