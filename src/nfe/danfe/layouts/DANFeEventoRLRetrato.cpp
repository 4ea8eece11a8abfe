/*
 * Lays out and fills the printed page of one NF-e event, such as a correction letter or a
 * cancellation. RLEventoBeforePrint runs the whole sequence: it creates the bands and named
 * controls, adjusts fonts and hides what the event type does not use, writes the texts, and
 * finally places the watermark. The steps share the usable width W, the numeric event code m_tipo
 * and the band pointers. Controls are reached by name when they are filled, so a name used in the
 * layout must match the one used in the filling. The note is optional; without it the issuer and
 * recipient bands are hidden.
 */
#include "DANFeEventoRLRetrato.h"

#include "NFeDANFeRL.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeUtil.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tavoren::nfe {

using rl::TTipoBanda;

namespace {


// The size of the watermark image, needed again when it is centred: horizontally in Preparacao,
// vertically in PosicionarMarcaDagua.
constexpr double kLarguraMarca = 353;
constexpr double kAlturaMarca = 245;

QString Valor(const Currency& v)
{
    return dfe::FormatarNumeroBR(double(v), QStringLiteral(",0.00"));
}

// Each numbered condition of use ("I -", "II -", "III -") on a line of its own.
QString CondicoesPorLinha(const QString& texto)
{
    // Matches a colon or semicolon and the spaces after it when a Roman numeral and " -" follow.
    // The lookahead leaves the numeral in place and \1 puts the punctuation back, so "que: I - a;
    // II - b" becomes three lines starting with "que:", "I - a;" and "II - b". The expression is
    // static so that it is built just once.
    static const QRegularExpression kItem(QStringLiteral("([:;]) *(?=[IVX]+ -)"));
    QString r = texto;
    r.replace(kItem, QStringLiteral("\\1\r\n"));
    return r;
}

} // namespace

// Needs fpDANFe and fpEvento set beforehand, as both are used without a test; fpNFe may be null.
void TfrlDANFeEventoRLRetrato::RLEventoBeforePrint(bool& imprimir)
{
    imprimir = true;
    TDFeReportFortes::AplicarMargens(RLEvento, *fpDANFe);
    // Read after the margins are applied and before Construir, which computes column positions and
    // widths from it.
    W = RLEvento.LarguraUtil();
    // A code that is not a number becomes 0 and takes the default branches, which keep the generic
    // title and the full set of bands.
    m_tipo = fpEvento->InfEvento.CodigoEvento().toInt();
    // The order matters: Preparacao and Preenchimento work on the controls Construir has just
    // created, and the watermark needs the band heights with the texts already in place.
    Construir();
    Preparacao();
    Preenchimento();
    PosicionarMarcaDagua();
}

// ---- laying out -----------------------------------------------------------------------------------------------

void TfrlDANFeEventoRLRetrato::Caixa(rl::TBanda* b, const QString& nome, const QString& titulo, const QRectF& r)
{
    // Creates three controls: the frame, the small caption and the value. Only the value carries
    // the plain name, so filling a box by its name leaves the caption alone. Caption (2 to 12) and
    // value (13 to 29) just fit the height of 30 the boxes are given.
    Quadro(b, nome + QStringLiteral("_Quadro"), r);
    Rotulo(b, nome + QStringLiteral("_Titulo"), {r.x() + 3, r.y() + 2, r.width() - 6, 10}, titulo, 6, false, Esq,
           tpRotulo);
    Rotulo(b, nome, {r.x() + 3, r.y() + 13, r.width() - 6, 16}, {}, 9, true, Esq, tpValor);
}

void TfrlDANFeEventoRLRetrato::Pessoa(rl::TBanda* b, const QString& prefixo, const QString& cabecalho)
{
    // The prefix is what joins layout and filling: "Emit" yields "rllEmitNome", "rllEmitCNPJ" and
    // so on, which PreencherPessoa composes in the same way.
    const QString p = QStringLiteral("rll") + prefixo;
    Rotulo(b, QStringLiteral("rllTitulo") + prefixo, {0, 4, W, 16}, cabecalho, 10, true, Esq, tpCabecalho);
    // In each row the first box takes what the fixed boxes leave, so the row always spans W. In
    // the third row that is W - 390 for the city and 150 + 50 + 190 for the rest. Changing one
    // width means changing the positions beside it.
    Caixa(b, p + QStringLiteral("Nome"), QStringLiteral("NOME / RAZÃO SOCIAL"), {0, 22, W - 170, 30});
    Caixa(b, p + QStringLiteral("CNPJ"), QStringLiteral("CNPJ / CPF"), {W - 170, 22, 170, 30});
    Caixa(b, p + QStringLiteral("Endereco"), QStringLiteral("ENDEREÇO"), {0, 52, W - 300, 30});
    Caixa(b, p + QStringLiteral("Bairro"), QStringLiteral("BAIRRO / DISTRITO"), {W - 300, 52, 200, 30});
    Caixa(b, p + QStringLiteral("CEP"), QStringLiteral("CEP"), {W - 100, 52, 100, 30});
    Caixa(b, p + QStringLiteral("Cidade"), QStringLiteral("MUNICÍPIO"), {0, 82, W - 390, 30});
    Caixa(b, p + QStringLiteral("Fone"), QStringLiteral("FONE / FAX"), {W - 390, 82, 150, 30});
    Caixa(b, p + QStringLiteral("UF"), QStringLiteral("UF"), {W - 240, 82, 50, 30});
    Caixa(b, p + QStringLiteral("IE"), QStringLiteral("INSCRIÇÃO ESTADUAL"), {W - 190, 82, 190, 30});
}

void TfrlDANFeEventoRLRetrato::Construir()
{
    // Each print builds the page anew. Without clearing, bands of an earlier run would remain
    // beside the new ones, and the name register would still hold their controls.
    RLEvento.bandas.clear();
    m_controles.clear();

    rl::TBanda* b = rlbCabecalho = RLEvento.AdicionarBanda(TTipoBanda::CabecalhoPagina, QStringLiteral("rlbCabecalho"), 80);
    auto* logo = b->Adicionar<rl::TImagem>(QStringLiteral("rliLogo"), {0, 0, 100, 66});
    logo->proporcional = true;
    // The logo is added straight to the band instead of through a helper such as Rotulo, so it is
    // registered by hand; Preenchimento fetches it by name.
    Registrar(logo);
    Rotulo(b, QStringLiteral("rllTitulo"), {88, 8, 650, 20}, QStringLiteral("NOME DO EVENTO"), 12, true, Cen, tpTitulo);
    Rotulo(b, QStringLiteral("rllLinha1"), {88, 34, 650, 16},
           QStringLiteral("Não possui valor fiscal. Simples representação do evento indicado abaixo."), 10, false, Cen,
           tpTitulo);
    Rotulo(b, QStringLiteral("rllLinha2"), {88, 52, 650, 16},
           QStringLiteral("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA."), 10, false, Cen, tpTitulo);
    Linha(b, QStringLiteral("rliCabecalho"), {0, 74, W, 0});

    b = rlbNFe = RLEvento.AdicionarBanda(TTipoBanda::Titulo, QStringLiteral("rlbNFe"), 118);
    Rotulo(b, QStringLiteral("rllTituloNFe"), {0, 4, W, 16}, QStringLiteral("NOTA FISCAL ELETRÔNICA"), 10, true, Esq,
           tpCabecalho);
    Caixa(b, QStringLiteral("rllModeloNF"), QStringLiteral("MODELO"), {0, 22, 60, 30});
    Caixa(b, QStringLiteral("rllSerieNF"), QStringLiteral("SÉRIE"), {60, 22, 60, 30});
    Caixa(b, QStringLiteral("rllNumNF"), QStringLiteral("NÚMERO"), {120, 22, 110, 30});
    Caixa(b, QStringLiteral("rllMesAnoEmissaoNF"), QStringLiteral("MÊS / ANO DA EMISSÃO"), {230, 22, 120, 30});
    // The fixed boxes before it add up to 60 + 60 + 110 + 120 = 350, and the access key takes the
    // rest of the row.
    Caixa(b, QStringLiteral("rllChaveNFe"), QStringLiteral("CHAVE DE ACESSO"), {350, 22, W - 350, 30});
    // Centred in the usable width: with W at 740 the bars would start at 190 and end at 550.
    Registrar(b->Adicionar<rl::TCodigoBarras>(QStringLiteral("rlbCodigoBarras"), {(W - 360) / 2, 60, 360, 50}));

    b = rlbEvento = RLEvento.AdicionarBanda(TTipoBanda::Titulo, QStringLiteral("rlbEvento"), 146);
    Rotulo(b, QStringLiteral("rllNomeEvento"), {0, 4, W, 16}, QStringLiteral("NOME DO EVENTO"), 10, true, Esq,
           tpCabecalho);
    Caixa(b, QStringLiteral("rllOrgao"), QStringLiteral("ORGAO"), {0, 22, 80, 30});
    Caixa(b, QStringLiteral("rllAmbiente"), QStringLiteral("AMBIENTE"), {80, 22, 300, 30});
    Caixa(b, QStringLiteral("rllDataHoraEvento"), QStringLiteral("DATA / HORA DO EVENTO"), {380, 22, W - 380, 30});
    Caixa(b, QStringLiteral("rllEvento"), QStringLiteral("EVENTO"), {0, 52, 80, 30});
    // Starts at 80 and is W - 340 wide, so it ends at W - 260, exactly where the sequence box
    // begins.
    Caixa(b, QStringLiteral("rllDescrEvento"), QStringLiteral("DESCRIÇÃO DO EVENTO"), {80, 52, W - 340, 30});
    Caixa(b, QStringLiteral("rllSeqEvento"), QStringLiteral("SEQUÊNCIA DO EVENTO"), {W - 260, 52, 130, 30});
    Caixa(b, QStringLiteral("rllVersaoEvento"), QStringLiteral("VERSÃO DO EVENTO"), {W - 130, 52, 130, 30});
    Caixa(b, QStringLiteral("rllStatusEvento"), QStringLiteral("STATUS"), {0, 82, W, 30});
    Caixa(b, QStringLiteral("rllProtocoloEvento"), QStringLiteral("PROTOCOLO"), {0, 112, W / 2, 30});
    Caixa(b, QStringLiteral("rllDataHoraRegistro"), QStringLiteral("DATA / HORA DO REGISTRO"), {W / 2, 112, W / 2, 30});

    // A framed memo that grows with its text.
    const auto memo = [this](rl::TBanda* banda, const QString& quadro, const QString& nome) {
        // The memo grows with its text and the frame stretches with the band. Both rely on the
        // band being allowed to grow, which is why the bands using this set crescer themselves.
        Quadro(banda, quadro, {0, 22, W, 20})->esticarComBanda = true;
        Memo(banda, nome, {4, 24, W - 8, 16}, {}, 9, true, Esq, tpValor)->crescer = true;
    };
    b = rlbJustificativa = RLEvento.AdicionarBanda(TTipoBanda::Titulo, QStringLiteral("rlbJustificativa"), 46);
    b->crescer = true;
    Rotulo(b, QStringLiteral("rllTituloJustificativa"), {0, 4, W, 16}, QStringLiteral("JUSTIFICATIVA"), 10, true, Esq,
           tpCabecalho);
    memo(b, QStringLiteral("rlsJustificativa"), QStringLiteral("rlmJustificativa"));

    rlbEmitente = RLEvento.AdicionarBanda(TTipoBanda::Titulo, QStringLiteral("rlbEmitente"), 116);
    Pessoa(rlbEmitente, QStringLiteral("Emit"), QStringLiteral("EMITENTE"));
    rlbDestinatario = RLEvento.AdicionarBanda(TTipoBanda::Titulo, QStringLiteral("rlbDestinatario"), 116);
    Pessoa(rlbDestinatario, QStringLiteral("Dest"), QStringLiteral("DESTINATÁRIO / REMETENTE"));

    b = rlbCondUso = RLEvento.AdicionarBanda(TTipoBanda::Titulo, QStringLiteral("rlbCondUso"), 66);
    b->crescer = true;
    Rotulo(b, QStringLiteral("rllTituloCondUso"), {0, 4, W, 16}, QStringLiteral("CONDIÇÕES DE USO"), 10, true, Esq,
           tpCabecalho);
    memo(b, QStringLiteral("rlsCondUso"), QStringLiteral("rlmCondUso"));
    // This heading belongs to the correction text in the next band but sits at the foot of this
    // one. naBase ties it to the band's bottom, so it moves down when the conditions memo above it
    // grows. Hiding rlbCondUso therefore hides this heading too.
    Rotulo(b, QStringLiteral("rllTituloCorrecao"), {0, 48, W, 16}, QStringLiteral("CORREÇÃO"), 10, true, Esq,
           tpCabecalho)
        ->naBase = true;

    b = rlbCorrecao = RLEvento.AdicionarBanda(TTipoBanda::Sumario, QStringLiteral("rlbCorrecao"), 22);
    b->crescer = true;
    // A line of zero width and some height is vertical: it forms the left edge of the correction
    // text and stretches as that text grows.
    Linha(b, QStringLiteral("rliCorrecao"), {0, 0, 0, 20})->esticarComBanda = true;
    Memo(b, QStringLiteral("rlmCorrecao"), {6, 2, W - 6, 16}, {}, 9, true, Esq, tpValor)->crescer = true;

    b = rlbUsuario = RLEvento.AdicionarBanda(TTipoBanda::RodapePagina, QStringLiteral("rlbUsuario"), 18);
    Rotulo(b, QStringLiteral("rllUsuario"), {0, 4, W / 2 + 100, 10}, {}, 5, false, Esq, tpRotulo);
    Rotulo(b, QStringLiteral("rllSistema"), {W / 2, 4, W / 2, 12}, {}, 6, false, Dir, tpRotulo);

    // An overlaid band takes no place in the flow of the page; its position is set explicitly, x
    // in Preparacao and y in PosicionarMarcaDagua.
    rlbMarcaDagua = RLEvento.AdicionarBanda(TTipoBanda::Sobreposta, QStringLiteral("rlbMarcaDagua"), kAlturaMarca);
    auto* marca = rlbMarcaDagua->Adicionar<rl::TImagem>(QStringLiteral("rliMarcaDagua1"),
                                                        {0, 0, kLarguraMarca, kAlturaMarca});
    marca->proporcional = true;
    Registrar(marca);
}

// ---- preparation ----------------------------------------------------------------------------------------------

void TfrlDANFeEventoRLRetrato::Preparacao()
{
    const TFonte& f = fpDANFe->Fonte;
    const bool courier = f.Nome == nfCourierNew;
    for (rl::TControle* c : RLEvento.Controles()) {
        // Controls without text, such as images and lines, have no font and are skipped.
        rl::TFonteTexto* fonte = Fonte(c);
        if (!fonte)
            continue;
        fonte->nome = f.NomeFace();
        // Courier New is wider than proportional fonts, so every size drops by one to help the
        // texts fit their boxes: 9 becomes 8, and the floor of 1 keeps the size valid.
        if (courier)
            fonte->tamanho = std::max(1, fonte->tamanho - 1);
        // The configured bold applies to values only and overrides the bold they were created
        // with; captions, headings and titles keep their own weight.
        if (c->tag == tpValor)
            fonte->negrito = f.Negrito;
    }

    rlbEmitente->visivel = fpNFe != nullptr;
    rlbDestinatario->visivel = fpNFe != nullptr;
    // Hides the bands an event has no content for: the correction letter has no justification,
    // while the cancellation and the recipient's manifestations have neither conditions nor
    // correction. Types not listed keep all bands, and TextosDoEvento decides what they show.
    switch (m_tipo) {
    case 110110:
        rlbJustificativa->visivel = false;
        break;
    case 110111: case 210200: case 210210: case 210220: case 210240:
        rlbCondUso->visivel = false;
        rlbCorrecao->visivel = false;
        break;
    case 110140:
        rlbJustificativa->visivel = false;
        // The EPEC uses the conditions box for its description, so that band stays. The correction
        // heading at its foot has to be hidden separately.
        Mostrar(QStringLiteral("rllTituloCorrecao"), false);
        rlbCorrecao->visivel = false;
        break;
    default:
        break;
    }
    // Centred on the full page width, not on W: a page 794 wide puts the image at 397 - 176.5 =
    // 220.5.
    rlbMarcaDagua->posicao.setX(RLEvento.pagina.width() / 2 - kLarguraMarca / 2);
}

// ---- filling --------------------------------------------------------------------------------------------------

void TfrlDANFeEventoRLRetrato::PreencherPessoa(const QString& prefixo, const QString& nome, const QString& documento,
                                               const TEndereco& e, const QString& IE)
{
    const QString p = QStringLiteral("rll") + prefixo;
    Texto(p + QStringLiteral("Nome"), nome);
    Texto(p + QStringLiteral("CNPJ"), FormatarCNPJCPF(documento));
    // The complement follows the number after a blank and only when there is one: "RUA A, 10 SALA
    // 2", or "RUA A, 10" without it.
    Texto(p + QStringLiteral("Endereco"),
          e.xLgr + QStringLiteral(", ") + e.nro + (e.xCpl.isEmpty() ? QString() : QLatin1Char(' ') + e.xCpl));
    Texto(p + QStringLiteral("Bairro"), e.xBairro);
    Texto(p + QStringLiteral("CEP"), FormatarCEP(e.CEP));
    Texto(p + QStringLiteral("Cidade"), e.xMun);
    Texto(p + QStringLiteral("Fone"), FormatarFone(e.fone));
    Texto(p + QStringLiteral("UF"), e.UF);
    Texto(p + QStringLiteral("IE"), IE);
}

void TfrlDANFeEventoRLRetrato::Preenchimento()
{
    const TVUVuNFeDANFeRL& d = *fpDANFe;
    const TInfEvento& ev = fpEvento->InfEvento;
    const TRetInfEvento& ret = fpEvento->RetInfEvento;

    // 1-2. Logo and watermark.
    const bool comLogo = TDFeReportFortes::CarregarImagemLogo(*C<rl::TImagem>(QStringLiteral("rliLogo")), d.Logo);
    for (const QString& nome : {QStringLiteral("rllTitulo"), QStringLiteral("rllLinha1"), QStringLiteral("rllLinha2")}) {
        rl::TControle* c = C(nome);
        // Without a logo the three title lines widen to the left over its place. Both variants end
        // at the same right edge, 88 + 650 = 8 + 730 = 738. setLeft on a rectangle moves the left
        // edge and changes the width, so setWidth has to come after it.
        c->ret.setLeft(comLogo ? 88 : 8);
        c->ret.setWidth(comLogo ? 650 : 730);
    }
    // A path that is empty or leads to no file leaves the image blank.
    if (!d.MarcadAgua.isEmpty() && QFileInfo(d.MarcadAgua).isFile())
        C<rl::TImagem>(QStringLiteral("rliMarcaDagua1"))->imagem.load(d.MarcadAgua);

    // 3. The note's pieces of the key (positions from 1).
    const QString chave = SomenteDigitos(ev.chNFe);
    // The offsets are zero-based: year and month at 2, model at 20, series at 22, number at 25.
    // The digits "000001234" print as "000.001.234", with the leading zeros kept.
    Texto(QStringLiteral("rllModeloNF"), chave.mid(20, 2));
    Texto(QStringLiteral("rllSerieNF"), chave.mid(22, 3));
    Texto(QStringLiteral("rllNumNF"), chave.mid(25, 3) + QLatin1Char('.') + chave.mid(28, 3) + QLatin1Char('.') +
                                         chave.mid(31, 3));
    // The key stores the year before the month, so "2405" is turned round into "05/24".
    Texto(QStringLiteral("rllMesAnoEmissaoNF"), chave.mid(4, 2) + QLatin1Char('/') + chave.mid(2, 2));
    Texto(QStringLiteral("rllChaveNFe"), FormatarChaveAcesso(chave));
    // The barcode gets the bare digits, unlike the printed key above, which is formatted for
    // reading.
    C<rl::TCodigoBarras>(QStringLiteral("rlbCodigoBarras"))->dados = chave;

    // 4-5. The event and its registration.
    Texto(QStringLiteral("rllOrgao"), QString::number(ev.cOrgao()));
    Texto(QStringLiteral("rllAmbiente"), ev.tpAmb == taProducao ? QStringLiteral("PRODUÇÃO")
                                                                : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL"));
    Texto(QStringLiteral("rllDataHoraEvento"), FormatarDataHoraBR(ev.dhEvento));
    Texto(QStringLiteral("rllEvento"), ev.CodigoEvento());
    Texto(QStringLiteral("rllDescrEvento"), ev.DescricaoEvento());
    Texto(QStringLiteral("rllSeqEvento"), QString::number(ev.nSeqEvento));
    Texto(QStringLiteral("rllVersaoEvento"), ev.verEvento);
    Texto(QStringLiteral("rllStatusEvento"), QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo);
    // A status of 0 means there is no result to show, and hiding the field avoids printing "0 - ".
    Mostrar(QStringLiteral("rllStatusEvento"), ret.cStat != 0);
    Texto(QStringLiteral("rllProtocoloEvento"), ret.nProt);
    Texto(QStringLiteral("rllDataHoraRegistro"), FormatarDataHoraBR(ret.dhRegEvento));
    // A date before 1900 counts as not given, just like an invalid one.
    Mostrar(QStringLiteral("rllDataHoraRegistro"),
            ret.dhRegEvento.isValid() && ret.dhRegEvento.date() >= QDate(1900, 1, 1));

    // 6. The note's parties.
    if (fpNFe) {
        // Without a note these fields stay empty, which does not show because Preparacao has
        // already hidden both bands.
        const TNFe& n = *fpNFe;
        PreencherPessoa(QStringLiteral("Emit"), n.Emit.xNome, n.Emit.CNPJCPF, n.Emit.EnderEmit, n.Emit.IE);
        PreencherPessoa(QStringLiteral("Dest"), n.Dest.xNome, n.Dest.CNPJCPF, n.Dest.EnderDest, n.Dest.IE);
    }

    // 7-9. The event's own texts.
    for (const QString& nome : {QStringLiteral("rllTituloCondUso"), QStringLiteral("rlmCondUso"),
                                QStringLiteral("rlsCondUso"), QStringLiteral("rlmCorrecao")})
        Mostrar(nome, true);
    // Has to follow the loop above, which shows the conditions and correction controls: some
    // events hide them again in this call. The correction heading is missing from that loop on
    // purpose, so that its hiding for the EPEC in Preparacao remains in force.
    TextosDoEvento();
    // Copies the title the previous call has just written, so the page heading and the event band
    // name the event alike.
    Texto(QStringLiteral("rllNomeEvento"), C<rl::TRotulo>(QStringLiteral("rllTitulo"))->texto);

    // 10. Footer.
    Texto(QStringLiteral("rllSistema"), d.Sistema);
    Mostrar(QStringLiteral("rllSistema"), !d.Sistema.isEmpty());
    Texto(QStringLiteral("rllUsuario"), QStringLiteral("DATA / HORA DA IMPRESSÃO: ") +
                                            FormatarDataHoraBR(QDateTime::currentDateTime()) +
                                            QStringLiteral(" - ") + d.Usuario);
    // The print date and time share this label with the user's name, so they disappear as well
    // when no user is set.
    Mostrar(QStringLiteral("rllUsuario"), !d.Usuario.isEmpty());
}

// Chooses the title, the heading and text of the conditions box and the justification by event
// code, then writes them together after the switch. What a case does not set keeps its initial
// value, so an unknown code prints the generic title with an empty box and justification. The
// conditions box doubles as a place for descriptions, identifiers or lists.
void TfrlDANFeEventoRLRetrato::TextosDoEvento()
{
    const TDetEvento& det = fpEvento->InfEvento.detEvento;
    const QString quebra = fpDANFe->QuebraLinhaConfigurada();
    const auto comQuebras = [&quebra](QString texto) {
        // Guards against an empty mark, which replace would match between all characters.
        if (!quebra.isEmpty())
            texto.replace(quebra, QStringLiteral("\r\n"));
        return texto;
    };
    QString titulo = QStringLiteral("NOME DO EVENTO");
    QString cabecalhoCondUso;
    QString condUso;
    QString justificativa;
    bool semCondicoes = false;
    switch (m_tipo) {
    case 110110:
        titulo = QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA");
        cabecalhoCondUso = QStringLiteral("CONDIÇÕES DE USO");
        // No conditions given are the ones the correction letter is sent with.
        condUso = CondicoesPorLinha(comQuebras(det.xCondUso().isEmpty() ? kCondicaoUsoCCe : det.xCondUso()));
        // Written directly because this is the one event here that fills the correction memo.
        Texto(QStringLiteral("rlmCorrecao"), comQuebras(det.xCorrecao));
        break;
    case 110111:
        titulo = QStringLiteral("CANCELAMENTO DE NF-E");
        justificativa = det.xJust;
        break;
    case 210200:
        titulo = QStringLiteral("CONFIRMAÇÃO DA OPERAÇÃO");
        break;
    case 210210:
        titulo = QStringLiteral("CIÊNCIA DA EMISSÃO/OPERAÇÃO");
        break;
    case 210220:
        titulo = QStringLiteral("DESCONHECIMENTO DA OPERAÇÃO");
        break;
    case 210240:
        titulo = QStringLiteral("OPERAÇÃO NÃO REALIZADA");
        justificativa = det.xJust;
        break;
    case 110140:
        titulo = QStringLiteral("EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC");
        cabecalhoCondUso = QStringLiteral("DESCRIÇÃO");
        // The labels are padded to 16 characters so that the colons line up in a fixed-pitch font.
        // Keep that width when changing one of them.
        condUso = QStringLiteral("Destinatário    : ") + det.dest.CNPJCPF + QStringLiteral("\r\nValor da Nota   : ") +
                  Valor(det.vNF) + QStringLiteral("\r\nValor do ICMS   : ") + Valor(det.vICMS) +
                  QStringLiteral("\r\nValor do ICMS ST: ") + Valor(det.vST);
        break;
    case 111500: case 111501:
        titulo = QStringLiteral("EVENTO DE PEDIDO DE PRORROGAÇÃO");
        break;
    case 111502: case 111503:
        titulo = QStringLiteral("EVENTO DE CANCELAMENTO DO PEDIDO DE PRORROGAÇÃO");
        cabecalhoCondUso = QStringLiteral("Identificação do Pedido Cancelado");
        condUso = det.idPedidoCancelado;
        break;
    case 110112:
        titulo = QStringLiteral("CANCELAMENTO DE NF-E POR SUBSTITUIÇÃO");
        // The key of the note referred to goes on a line of its own below the reason.
        justificativa = det.xJust + QStringLiteral("\r\n") + det.chNFeRef;
        break;
    case 110130:
        titulo = QStringLiteral("EVENTO DE COMPROVANTE DE ENTREGA");
        cabecalhoCondUso = QStringLiteral("DESCRIÇÃO");
        condUso = QStringLiteral("Destinatário: ") + det.xNome + QStringLiteral("\r\nData/Hora   : ") +
                  det.dhEntrega.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("\r\nNum. Doc.   : ") +
                  det.nDoc;
        break;
    case 110131:
        titulo = QStringLiteral("EVENTO DE CANCELAMENTO DO COMPROVANTE DE ENTREGA");
        break;
    case 110150: {
        titulo = QStringLiteral("EVENTO DE ATOR INTERESSADO");
        cabecalhoCondUso = QStringLiteral("ATOR");
        QStringList atores;
        for (const TautXMLCollectionItem& a : det.autXML)
            atores << QStringLiteral("CNPJ/CPF: ") + a.CNPJCPF;
        // Joining puts a break between the actors and none after the last; an empty list gives an
        // empty text.
        condUso = atores.join(QStringLiteral("\r\n"));
        break;
    }
    case 110192:
    case 110193:
        titulo = m_tipo == 110192 ? QStringLiteral("INSUCESSO DE ENTREGA DE NFE")
                                  : QStringLiteral("CANCELAMENTO DE INSUCESSO DE ENTREGA DE NFE");
        justificativa = det.xJustMotivo;
        semCondicoes = true;
        break;
    default:
        break;
    }
    Texto(QStringLiteral("rllTitulo"), titulo);
    // An event without a heading of its own keeps "CONDIÇÕES DE USO", as set in Construir.
    if (!cabecalhoCondUso.isEmpty())
        Texto(QStringLiteral("rllTituloCondUso"), cabecalhoCondUso);
    Texto(QStringLiteral("rlmCondUso"), condUso);
    Texto(QStringLiteral("rlmJustificativa"), justificativa);
    // Hides the controls of the conditions box one by one, along with the correction heading, and
    // takes the correction band out entirely.
    if (semCondicoes) {
        for (const QString& nome : {QStringLiteral("rllTituloCondUso"), QStringLiteral("rlmCondUso"),
                                    QStringLiteral("rlsCondUso"), QStringLiteral("rllTituloCorrecao"),
                                    QStringLiteral("rlmCorrecao")})
            Mostrar(nome, false);
        rlbCorrecao->visivel = false;
    }
}

void TfrlDANFeEventoRLRetrato::PosicionarMarcaDagua()
{
    // Centred on the printed content from the page's top down to the band it belongs with: the correction for
    // the correction letter and the EPEC, the recipient for a cancellation and the manifestations, the last band
    // otherwise.
    rl::TBanda* ate = rlbCorrecao;
    switch (m_tipo) {
    case 110111: case 210200: case 210210: case 210220: case 210240:
        ate = rlbDestinatario;
        break;
    default:
        break;
    }
    // fim adds up where the printed content ends, starting below the top margin.
    double fim = RLEvento.margemSuperior;
    // The bands are listed in the order they print, because the sum stops at the band chosen
    // above. AlturaFinal is asked for after the texts are filled, since several bands grow with
    // them.
    for (rl::TBanda* b : {rlbCabecalho, rlbNFe, rlbEvento, rlbJustificativa, rlbEmitente, rlbDestinatario, rlbCondUso,
                          rlbCorrecao}) {
        if (b->visivel)
            fim += b->AlturaFinal();
        // Tested even for a hidden band: without a note rlbDestinatario adds no height but still
        // ends the sum.
        if (b == ate)
            break;
    }
    // Puts the middle of the image at half the height found: content ending at 600 gives 300 -
    // 122.5 = 177.5.
    rlbMarcaDagua->posicao.setY(fim / 2 - kAlturaMarca / 2);
}

} // namespace tavoren::nfe
