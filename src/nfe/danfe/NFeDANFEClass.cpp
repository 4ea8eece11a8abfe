/*
 * Builds the texts a DANFE prints from several fields of a note, and a few numbers and yes-or-no
 * choices for the layouts. Item texts meet in TextoInfAdicionalItem and note texts in
 * MontarInformacoesComplementares, which simply join their parts. That works because a part
 * composed here returns '' when it has nothing to say and otherwise brings its own separator or
 * line break. The public options decide what appears and are read at each call, so they must be
 * set before the texts are requested. The tax basis and its custom percentage are private state
 * whose two setters depend on their order.
 */
#include "NFeDANFEClass.h"

#include "dfe/DFeUtil.h"

namespace tavoren::nfe {

namespace {

// Two places suit the money amounts; callers pass 3 or 4 for quantities, rates and pump readings.
// With the default, 1234.5 comes out as "1.234,50".
QString Dec(double valor, int casas = 2)
{
    return dfe::FormatarNumeroBR(valor, dfe::MascaraCasasDecimais(casas));
}

// "label(value)", a label already present taking only ", (value)".
void AcrescentarReferencia(QString& texto, const QString& rotulo, const QString& valor)
{
    if (texto.isEmpty())
        texto = rotulo;
    else if (texto.contains(rotulo))
        texto += QStringLiteral(", ");
    else
        texto += QStringLiteral(", ") + rotulo;
    texto += QLatin1Char('(') + valor + QLatin1Char(')');
}

QString RotuloDocReferenciado(const QString& chave)
{
    // An access key starts with state (2 digits), year and month (4) and CNPJ (14), so the model
    // is at zero-based offset 20. Anything but digits is dropped first, or spaces in a formatted
    // key would shift that offset. A key too short to hold a model gives '' here and ends up with
    // the NFe label.
    const QString modelo = SomenteDigitos(chave).mid(20, 2);
    if (modelo == QLatin1String("59"))
        return QStringLiteral("CFe-SAT Ref.:");
    if (modelo == QLatin1String("65"))
        return QStringLiteral("NFCe Ref.:");
    return QStringLiteral("NFe Ref.:");
}

} // namespace

TVUVuNFeDANFEClass::TVUVuNFeDANFEClass(QObject* parent) : TVUVuDFeDANFeReport(parent) {}

// Leaving ptPersonalizado also discards the custom percentage, so going back to it later starts
// from 0 until the percentage is set again.
void TVUVuNFeDANFEClass::setTributosPercentual(TdfePercentualTributos v)
{
    m_tributosPercentual = v;
    if (v != ptPersonalizado)
        m_tributosPersonalizado = 0;
}

void TVUVuNFeDANFEClass::setTributosPercentualPersonalizado(double v)
{
    // The basis has to be ptPersonalizado before this is called: with another basis the given
    // value is replaced by 0, and switching the basis afterwards does not bring it back.
    m_tributosPersonalizado = m_tributosPercentual == ptPersonalizado ? v : 0;
}

QString TVUVuNFeDANFEClass::TextoInfAdicionalItem(const TNFe& nfe, int indice) const
{
    // The base's version is named explicitly because this is its override; an unqualified call
    // would recurse without end. The tax text does not depend on ImprimeDetalhamentoEspecifico,
    // which governs just the product-specific parts below.
    QString r = TVUVuDFeDANFeReport::TextoInfAdicionalItem(nfe, indice) + TextoValAproxTributosItem(nfe, indice);
    if (ImprimeDetalhamentoEspecifico)
        r += TextoVeiculo(nfe, indice) + TextoMedicamentos(nfe, indice) + TextoRastros(nfe, indice) +
             TextoArmamentos(nfe, indice) + TextoCombustivel(nfe, indice);
    return r;
}

QString TVUVuNFeDANFEClass::TextoValAproxTributosItem(const TNFe& nfe, int indice) const
{
    if (!ExibeTotalTributosItem || !IndiceValido(nfe, indice))
        return {};
    const TDetCollectionItem& det = nfe.Det[indice];
    const double tributos = det.Imposto.vTotTrib;
    // An item without approximate taxes prints nothing, not even the label with 0,00.
    if (tributos == 0)
        return {};
    QString r = TextoSeparadorDetalhe() + QStringLiteral("Val Aprox Tributos: ") + Dec(tributos);
    // The product value is the basis unless ptValorNF is chosen. That includes ptPersonalizado,
    // since the custom percentage is not used for items. With taxes of 18, a product value of 100,
    // freight of 10 and IPI of 10, the text ends in "18,00 (18,00%)" by product value and in
    // "18,00 (15,00%)" by ptValorNF, where the base is 120.
    double base = det.Prod.vProd;
    if (m_tributosPercentual == ptValorNF)
        base = double(det.Prod.vProd) + double(det.Prod.vFrete) + double(det.Prod.vOutro) + double(det.Prod.vSeg) +
               double(det.Imposto.IPI.vIPI) + double(det.Imposto.ICMS.vICMSST);
    // With a base of zero the amount is still printed, just without a percentage, which avoids the
    // division by zero.
    if (base != 0)
        r += QStringLiteral(" (") + Dec(tributos * 100 / base) + QStringLiteral("%)");
    return r;
}

QString TVUVuNFeDANFEClass::TextoVeiculo(const TNFe& nfe, int indice) const
{
    if (!IndiceValido(nfe, indice))
        return {};
    const TveicProd& v = nfe.Det[indice].Prod.veicProd;
    // The chassis number is what marks an item as a vehicle: without it the other vehicle fields
    // are ignored, even when filled.
    if (v.chassi.isEmpty())
        return {};
    const QString sep = TextoSeparadorDetalhe();
    QString r = sep;
    // The set decides both which fields print and their order, which follows the enumeration and
    // not the order of insertion. A chosen field prints its label even when its value is empty. A
    // new TDetVeiculo value needs a case here, or it would add just a separator.
    for (const TDetVeiculo d : DetVeiculos) {
        switch (d) {
        case dv_tpOp: r += QStringLiteral("TIPO DA OPERAÇÃO: ") + TpOpToDescricao(v.tpOp); break;
        case dv_chassi: r += QStringLiteral("CHASSI: ") + v.chassi; break;
        case dv_cCor: r += QStringLiteral("CÓDIGO DA COR: ") + v.cCor; break;
        case dv_xCor: r += QStringLiteral("NOME DA COR: ") + v.xCor; break;
        case dv_pot: r += QStringLiteral("POTÊNCIA DO MOTOR: ") + v.pot; break;
        case dv_cilin: r += QStringLiteral("CILINDRADAS: ") + v.cilin; break;
        case dv_pesoL: r += QStringLiteral("PESO LÍQUIDO: ") + v.pesoL; break;
        case dv_pesoB: r += QStringLiteral("PESO BRUTO: ") + v.pesoB; break;
        case dv_nSerie: r += QStringLiteral("NÚMERO DE SÉRIE: ") + v.nSerie; break;
        case dv_tpComb: r += QStringLiteral("COMBUSTÍVEL: ") + TpCombToDescricao(v.tpComb); break;
        case dv_nMotor: r += QStringLiteral("NÚMERO DO MOTOR: ") + v.nMotor; break;
        case dv_CMT: r += QStringLiteral("CAP. MÁX. TRAÇÃO: ") + v.CMT; break;
        case dv_dist: r += QStringLiteral("DISTÂNCIA ENTRE EIXOS: ") + v.dist; break;
        case dv_anoMod: r += QStringLiteral("ANO DO MODELO: ") + QString::number(v.anoMod); break;
        case dv_anoFab: r += QStringLiteral("ANO DE FABRICAÇÃO: ") + QString::number(v.anoFab); break;
        case dv_tpPint: r += QStringLiteral("TIPO DE PINTURA: ") + v.tpPint; break;
        case dv_tpVeic: r += QStringLiteral("TIPO DE VEÍCULO: ") + TpVeicToDescricao(v.tpVeic); break;
        case dv_espVeic: r += QStringLiteral("ESPÉCIE DO VEÍCULO: ") + EspVeicToDescricao(v.espVeic); break;
        case dv_VIN: r += QStringLiteral("VIN (CHASSI): ") + VINToDescricao(v.VIN); break;
        case dv_condVeic: r += QStringLiteral("CONDIÇÃO DO VEÍCULO: ") + CondVeicToDescricao(v.condVeic); break;
        case dv_cMod: r += QStringLiteral("CÓDIGO MARCA MODELO: ") + v.cMod; break;
        case dv_cCorDENATRAN:
            r += QStringLiteral("CÓDIGO COR DENATRAN: ") + CCorDENATRANToDescricao(v.cCorDENATRAN);
            break;
        case dv_lota: r += QStringLiteral("CAPACIDADE MÁXIMA DE LOTAÇÃO: ") + QString::number(v.lota); break;
        case dv_tpRest: r += QStringLiteral("RESTRIÇÃO: ") + TpRestToDescricao(v.tpRest); break;
        }
        r += sep;
    }
    return r;
}

QString TVUVuNFeDANFEClass::TextoMedicamentos(const TNFe& nfe, int indice) const
{
    if (!IndiceValido(nfe, indice) || nfe.Det[indice].Prod.med.Count() == 0)
        return {};
    const QString sep = TextoSeparadorDetalhe();
    QString r = sep;
    for (const TmedCollectionItem& m : nfe.Det[indice].Prod.med) {
        // From layout 4.00 on, a medicine prints its ANVISA registration instead of lot, quantity
        // and dates; lots are then printed by TextoRastros from the traceability group. Earlier
        // layouts print the fields chosen in DetMedicamentos.
        if (nfe.infNFe.versao >= 4.00) {
            r += QStringLiteral("Registro ANVISA ") + m.cProdANVISA + sep;
        } else {
            for (const TDetMedicamento d : DetMedicamentos) {
                switch (d) {
                case dm_nLote: r += QStringLiteral("LOTE: ") + m.nLote + sep; break;
                case dm_qLote: r += QStringLiteral("QTD: ") + Dec(m.qLote, 3) + sep; break;
                case dm_dFab: r += QStringLiteral("FAB: ") + FormatarDataBR(m.dFab) + sep; break;
                case dm_dVal: r += QStringLiteral("VAL: ") + FormatarDataBR(m.dVal) + sep; break;
                // Nothing is added here because the maximum price is printed after the loop, where
                // it serves both layout versions. Adding it here as well would print it twice for
                // notes before 4.00.
                case dm_vPMC: break;
                }
            }
        }
        // The price needs both its option and a positive value, so a medicine without one leaves
        // no "PMC: R$0,00" behind.
        if (DetMedicamentos.count(dm_vPMC) && m.vPMC > 0)
            r += QStringLiteral("PMC: R$") + Dec(m.vPMC) + sep;
    }
    return r;
}

QString TVUVuNFeDANFEClass::TextoArmamentos(const TNFe& nfe, int indice) const
{
    if (!IndiceValido(nfe, indice) || nfe.Det[indice].Prod.arma.Count() == 0)
        return {};
    const QString sep = TextoSeparadorDetalhe();
    QString r = sep;
    for (const TarmaCollectionItem& a : nfe.Det[indice].Prod.arma) {
        // The chosen fields are repeated for each weapon of the item, every one closed by a
        // separator, so the weapons follow one another as a continuous list.
        for (const TDetArmamento d : DetArmamentos) {
            switch (d) {
            case da_tpArma: r += QStringLiteral("TIPO DE ARMA: ") + TpArmaToDescricao(a.tpArma); break;
            case da_nSerie: r += QStringLiteral("No. SÉRIE ARMA: ") + a.nSerie; break;
            case da_nCano: r += QStringLiteral("No. SÉRIE CANO: ") + a.nCano; break;
            case da_descr: r += QStringLiteral("DESCRIÇÃO ARMA: ") + a.descr; break;
            }
            r += sep;
        }
    }
    return r;
}

QString TVUVuNFeDANFEClass::TextoCombustivel(const TNFe& nfe, int indice) const
{
    if (!IndiceValido(nfe, indice))
        return {};
    const TComb& c = nfe.Det[indice].Prod.comb;
    // A positive ANP product code marks the item as fuel; without it the CIDE and pump data below
    // are not looked at either.
    if (c.cProdANP <= 0)
        return {};
    const QString sep = TextoSeparadorDetalhe();
    QString r = sep;
    const auto com = [this](TDetCombustivel d) { return DetCombustiveis.count(d) > 0; };
    if (com(dc_cProdANP))
        r += QStringLiteral("CÓD. PRODUTO ANP: ") + QString::number(c.cProdANP) + sep;
    // Optional data needs its option and a value to print, while the ANP code above and the state
    // of consumption below print on their option alone.
    if (com(dc_CODIF) && !c.CODIF.isEmpty())
        r += QStringLiteral("AUTORIZAÇÃO/CODIF: ") + c.CODIF + sep;
    if (com(dc_qTemp) && c.qTemp > 0)
        r += QStringLiteral("QTD. FATURADA TEMP. AMBIENTE: ") + Dec(c.qTemp, 4) + sep;
    if (com(dc_UFCons))
        r += QStringLiteral("UF DE CONSUMO: ") + c.UFcons + sep;
    // The CIDE lines hang together on a positive base quantity. Past that test each line follows
    // its own option, and a rate or value of zero is printed.
    if (c.CIDE.qBCProd > 0) {
        if (com(dc_qBCProd))
            r += QStringLiteral("BASE DE CÁLCULO CIDE: ") + Dec(c.CIDE.qBCProd, 4) + sep;
        if (com(dc_vAliqProd))
            r += QStringLiteral("ALÍQUOTA CIDE: ") + Dec(c.CIDE.vAliqProd, 4) + sep;
        if (com(dc_vCIDE))
            r += QStringLiteral("VALOR CIDE: ") + Dec(c.CIDE.vCIDE) + sep;
    }
    const Tencerrante& e = c.encerrante;
    // The pump readings are not governed by DetCombustiveis: a positive nozzle number is enough to
    // print them. Only the pump number is optional inside the group; tank and both readings always
    // accompany the nozzle.
    if (e.nBico > 0) {
        r += QStringLiteral("ENCERRANTE") + sep;
        r += QStringLiteral("BICO: ") + QString::number(e.nBico) + sep;
        if (e.nBomba > 0)
            r += QStringLiteral("BOMBA: ") + QString::number(e.nBomba) + sep;
        r += QStringLiteral("TANQUE: ") + QString::number(e.nTanque) + sep;
        r += QStringLiteral("NO INÍCIO: ") + Dec(e.vEncIni, 3) + sep;
        r += QStringLiteral("NO FINAL: ") + Dec(e.vEncFin, 3) + sep;
    }
    return r;
}

QString TVUVuNFeDANFEClass::TextoRastros(const TNFe& nfe, int indice) const
{
    // The empty option set is tested up front because the result starts with a separator, which
    // would otherwise be printed with no details after it.
    if (DetRastros.empty() || !IndiceValido(nfe, indice) || nfe.Det[indice].Prod.rastro.Count() == 0)
        return {};
    const QString sep = TextoSeparadorDetalhe();
    QString r = sep;
    for (const TRastroCollectionItem& l : nfe.Det[indice].Prod.rastro) {
        for (const TDetRastro d : DetRastros) {
            switch (d) {
            case dr_nLote: r += QStringLiteral("LOTE: ") + l.nLote + sep; break;
            case dr_qLote: r += QStringLiteral("QTD: ") + Dec(l.qLote) + sep; break;
            case dr_dFab: r += QStringLiteral("FAB: ") + FormatarDataBR(l.dFab) + sep; break;
            case dr_dVal: r += QStringLiteral("VAL: ") + FormatarDataBR(l.dVal) + sep; break;
            // The aggregation code is skipped when empty, label included. The dates above keep
            // their label, since FormatarDataBR gives '' for an empty date.
            case dr_cAgreg:
                if (!l.cAgreg.isEmpty())
                    r += QStringLiteral("C.AGREGAÇÃO: ") + l.cAgreg + sep;
                break;
            }
        }
    }
    return r;
}

QString TVUVuNFeDANFEClass::TextoDocReferenciados(const TNFe& nfe) const
{
    if (!ExibeDadosDocReferenciados || nfe.Ide.NFref.Count() == 0)
        return {};
    QString r;
    // Each kind of reference is recognised by a field of its own: a key for NFe and CTe, the model
    // for ECF, the CNPJ for a paper note, the number for a producer's note. The tests are
    // independent, so an entry holding more than one kind adds each of them. A single paper note
    // of series 1 and number 123 starts as "NF Ref.:(série: 1 número: 123 emit: ".
    for (const TNFrefCollectionItem& ref : nfe.Ide.NFref) {
        if (!ref.refNFe.isEmpty())
            AcrescentarReferencia(r, RotuloDocReferenciado(ref.refNFe), FormatarChaveAcesso(ref.refNFe));
        if (!ref.refCTe.isEmpty())
            AcrescentarReferencia(r, QStringLiteral("CTe Ref.:"), FormatarChaveAcesso(ref.refCTe));
        if (ref.RefECF.modelo != ecfVazio)
            AcrescentarReferencia(r, QStringLiteral("ECF Ref.:"),
                                  QStringLiteral("modelo: ") + ModECFToStr(ref.RefECF.modelo) +
                                      QStringLiteral(" ECF: ") + ref.RefECF.nECF + QStringLiteral(" COO: ") +
                                      ref.RefECF.nCOO);
        if (!ref.RefNF.CNPJ.isEmpty())
            AcrescentarReferencia(r, QStringLiteral("NF Ref.:"),
                                  QStringLiteral("série: ") + QString::number(ref.RefNF.serie) +
                                      QStringLiteral(" número: ") + QString::number(ref.RefNF.nNF) +
                                      QStringLiteral(" emit: ") + FormatarCNPJCPF(ref.RefNF.CNPJ) +
                                      QStringLiteral(" modelo: ") + QString::number(ref.RefNF.modelo));
        if (ref.RefNFP.nNF > 0)
            AcrescentarReferencia(r, QStringLiteral("NFP Ref.:"),
                                  QStringLiteral("série: ") + QString::number(ref.RefNFP.serie) +
                                      QStringLiteral(" número: ") + QString::number(ref.RefNFP.nNF) +
                                      QStringLiteral(" modelo: ") + ref.RefNFP.modelo + QStringLiteral(" emit: ") +
                                      FormatarCNPJCPF(ref.RefNFP.CNPJCPF) + QStringLiteral(" IE: ") +
                                      ref.RefNFP.IE + QStringLiteral(" UF: ") + CUFToUF(ref.RefNFP.cUF));
    }
    // The separator closes the whole list and not each reference, and is left out when no entry
    // had a recognised reference.
    if (!r.isEmpty())
        r += TextoSeparadorDetalhe();
    return r;
}

QString TVUVuNFeDANFEClass::TextoContingencia(const TNFe& nfe) const
{
    // The notice is written with the configured break, not with "\r\n";
    // MontarInformacoesComplementares converts it later. Whoever calls this method directly gets
    // the configured mark in the text.
    const QString quebra = QuebraLinhaConfigurada();
    switch (nfe.Ide.tpEmis) {
    case teNormal:
        return {};
    case teDPEC: {
        // A missing start date or reason becomes a blank, so both labelled lines stay in the
        // notice.
        const QString inicio = nfe.Ide.dhCont.isValid() ? FormatarDataHoraBR(nfe.Ide.dhCont) : QStringLiteral(" ");
        const QString motivo = nfe.Ide.xJust.isEmpty() ? QStringLiteral(" ") : nfe.Ide.xJust;
        return QStringLiteral("DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO "
                              "BRASIL") +
               quebra + QStringLiteral("DATA/HORA INÍCIO: ") + inicio + quebra +
               QStringLiteral("MOTIVO CONTINGÊNCIA: ") + motivo + quebra;
    }
    default:
        return QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS") + quebra;
    }
}

QString TVUVuNFeDANFEClass::TextoProtocoloAutorizacao(const TNFe& nfe) const
{
    // Prints only for the two emission forms named here, and only once the note's protocol carries
    // status 100, authorised. Other forms or another status give ''.
    if ((nfe.Ide.tpEmis != teContingencia && nfe.Ide.tpEmis != teFSDA) || nfe.procNFe.cStat != 100)
        return {};
    return QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO: ") + nfe.procNFe.nProt + QLatin1Char(' ') +
           FormatarDataHoraBR(nfe.procNFe.dhRecbto) + QuebraLinhaConfigurada();
}

QString TVUVuNFeDANFEClass::TextoInscricaoSuframa(const TNFe& nfe) const
{
    if (nfe.Dest.ISUF.isEmpty() || !ExibeDadosInscricaoSuframa)
        return {};
    return QStringLiteral("INSCRIÇÃO SUFRAMA: ") + nfe.Dest.ISUF + QuebraLinhaConfigurada();
}

QString TVUVuNFeDANFEClass::TextoPagamentos(const TNFe& nfe) const
{
    // Payments belong to this block just with eipAdicionais; the default, eipNunca, prints none.
    // Two payments of 10 and 5 give "Pagamento(s): (" followed by each description with "R$10,00"
    // and "R$5,00", separated by a comma.
    if (ExibeCampoDePagamento != eipAdicionais || nfe.pag.Count() == 0)
        return {};
    QStringList partes;
    for (const TpagCollectionItem& p : nfe.pag)
        partes << TPagToDescricao(p.tPag, p.xPag) + QStringLiteral(" R$") + Dec(p.vPag);
    return QStringLiteral("Pagamento(s): (") + partes.join(QStringLiteral(", ")) + QLatin1Char(')') +
           TextoSeparadorDetalhe();
}

QString TVUVuNFeDANFEClass::MontarInformacoesComplementares(const TNFe& nfe) const
{
    // The order of the calls is the order on paper, with the contingency notice last. No
    // separators are added here, so a new part has to end with its own.
    QString r = TextoProtocoloAutorizacao(nfe) + TextoInscricaoSuframa(nfe) + TextoPagamentos(nfe) +
                TextoDocReferenciados(nfe) + TextoInfFisco(nfe) + TextoObsFisco(nfe) +
                TextoProcessosReferenciados(nfe) + TextoObsContribuinte(nfe) + TextoInfComplementar(nfe) +
                TextoContingencia(nfe);
    const QString quebra = QuebraLinhaConfigurada();
    // Converting once, after joining, covers the breaks the parts added and those typed into the
    // note's own texts. The test is needed because replacing an empty string in a QString inserts
    // the new text between all characters.
    if (!quebra.isEmpty())
        r.replace(quebra, QStringLiteral("\r\n"));
    return r;
}

double TVUVuNFeDANFEClass::ValorDescontoItem(double quantidade, double valorUnitario, double desconto) const
{
    if (!ImprimeDescPorPercentual)
        return desconto;
    // A discount of 10 on 4 units at 50 is 10 * 100 / 200 = 5 percent. All three values must be
    // positive; otherwise the result is 0, which also rules out a division by zero.
    if (desconto > 0 && quantidade > 0 && valorUnitario > 0)
        return desconto * 100 / (quantidade * valorUnitario);
    return 0;
}

double TVUVuNFeDANFEClass::PercentualTributos(double valorNF, double valorProdutos, double valorTributos) const
{
    // Taxes of 50 on products of 200 in a note of 250 give 25 by ptValorProdutos and 20 by
    // ptValorNF. A base of zero or less gives 0. The custom percentage is returned as stored,
    // whatever the amounts passed in.
    switch (m_tributosPercentual) {
    case ptValorProdutos:
        return valorProdutos > 0 ? valorTributos * 100 / valorProdutos : 0;
    case ptValorNF:
        return valorNF > 0 ? valorTributos * 100 / valorNF : 0;
    case ptPersonalizado:
        return m_tributosPersonalizado;
    }
    return 0;
}

bool TVUVuNFeDANFEClass::ImprimirDescAcrescNoItem(double valor) const
{
    switch (ImprimeDescAcrescItem) {
    case idaiSempre:
        return true;
    case idaiNunca:
        return false;
    // With idaiComValor zero and negative values count as nothing to print.
    case idaiComValor:
        return valor > 0;
    }
    return true;
}

QString TVUVuNFeDANFEClass::NumeroDocumento(int nNF) const
{
    return FormatarNumeroDocumento ? FormatarNumeroDocumentoFiscal(QString::number(nNF)) : QString::number(nNF);
}

} // namespace tavoren::nfe
