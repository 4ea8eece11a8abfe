/*
 * Builds the client register's side panels, each a few edits over the grid of one dataset held by
 * the shared TClienteTabelasLaterais. Each entry panel hands a screen declaration to Construir,
 * then names its key edit and, save for the alternative reps, the edit that confirms the row. In
 * these panels Validar refuses incomplete input, Localizar finds the row by key, and Escrever
 * edits that row or appends a new one. Alternative reps are toggled at once instead, and the
 * company books are edited inside their grid, with ValidarLivro checking each cell. Several panels
 * also hang handlers on the datasets themselves, so moving the cursor can refill edits or reset
 * remembered values.
 */
#include "ClientePaineisLaterais.h"

#include "registers/lookups/BuscadorEndereco.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/TextoDocumento.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace tavoren {

namespace {

// Null and blank columns both come back as an empty string, so callers can compare or show the
// text without testing IsNull first.
QString Texto(const TField& f) { return f.IsNull() ? QString() : f.AsString().trimmed(); }

// Keeps blanks out of the table: "   " clears the field to null, while " 12 " is stored as "12".
void TextoOuNulo(TField& f, const QString& t)
{
    if (t.trimmed().isEmpty())
        f.Clear();
    else
        f.SetAsString(t.trimmed());
}

} // namespace

// ---- "Sócios" ---------------------------------------------------------------------------------------------------

TPainelSocios::TPainelSocios(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Sócios"), QStringLiteral("GroupBoxSocios"), t, t.DsCliSoc, parent)
{
    using P = TPainelSocios;
    // The declaration is static, so it is built once, on the first construction. It names pointers
    // to members rather than widgets, which lets one declaration serve every instance of the
    // panel. EditSocCPF declares no column, so Escrever and Carregar handle clisoccpf themselves;
    // the edits with Coluna go through LerColunas, EscreverColunas and CarregarColunas.
    static const TDeclaracaoTela d{
        Edit("EditSocCPF", "CPF").Em(&P::EditSocCPF),
        Edit("EditSocNome", "Sócio").Coluna("clisocdes").Colunas(3).Em(&P::EditSocNome),
        Edit("EditSocDtNasc", "Dt.Nasc").Coluna("clisocdnasc").Tamanho(10).Mascara("!99/99/9999;1;_")
            .Em(&P::EditSocDtNasc),
        Linha(),
        tavoren::Grade("DBGridSoc", "tabela", {{"clisoccpf", "CPF"}, {"clisocdes", "Sócio"}, {"clisocdnasc", "Dt.Nasc"}}).Colunas(9),
    };
    // Construir has to come first: the edit pointers are plain members without initial values, and
    // it is what fills them for the two calls below.
    Construir(d);
    DefinirChave(EditSocCPF);
    DefinirConfirmacao(EditSocDtNasc);
}

// Gives the key in the form the table holds, digits only, so that Localizar can compare it
// directly. A typed 123.456.789-09 becomes 12345678909; a CPF that fails the check gives an empty
// key.
QString TPainelSocios::ChaveDigitada()
{
    if (!ValidarCPFCNPJEdit(EditSocCPF, u'F'))
        return QString();
    return ExtrairDigitos(EditSocCPF->text());
}

void TPainelSocios::Validar()
{
    if (ExtrairDigitos(EditSocCPF->text()).isEmpty())
        Recusar(QStringLiteral("Informe o CPF do Sócio."), EditSocCPF);
    if (EditSocNome->text().trimmed().isEmpty())
        Recusar(QStringLiteral("Informe o nome do Sócio."), EditSocNome);
    // The date is read here only for the check; the value itself is collected again by LerColunas
    // in Escrever.
    LerData(EditSocDtNasc);
}

bool TPainelSocios::Localizar(const QString& chave)
{
    return T.QueryCliSoc.Locate(QStringLiteral("clisoccpf"), chave);
}

void TPainelSocios::Escrever()
{
    TQuery& q = T.QueryCliSoc;
    const QString cpf = ExtrairDigitos(EditSocCPF->text());
    // The typed values are collected before Localizar, which may move the dataset to another row.
    // Keep this order in the other Escrever methods too: whatever a cursor move does to the edits,
    // the values to be written are already in hand.
    const QList<TValorColuna> valores = LerColunas();
    if (Localizar(cpf))
        q.Edit();
    else
        q.Append();
    // Written on both paths: a new row needs its key, and on an edited row it puts back the same
    // digits that Localizar matched.
    q["clisoccpf"].SetAsString(cpf);
    EscreverColunas(valores);
    q.Post();
}

void TPainelSocios::Carregar()
{
    // The stored digits are formatted for display; ExtrairDigitos takes the punctuation off again
    // whenever the key is read, so the two forms never mix in the table.
    EditSocCPF->setText(TextoDocumento(Texto(T.QueryCliSoc["clisoccpf"])));
    CarregarColunas();
}

QString TPainelSocios::ChaveDaLinha() { return Texto(T.QueryCliSoc["clisoccpf"]); }

// ---- "Comerciais / Pessoais" --------------------------------------------------------------------------------------

TPainelReferencias::TPainelReferencias(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Comerciais / Pessoais"), QStringLiteral("GroupBoxReferencias"), t, t.DsCliR,
                     parent)
{
    using P = TPainelReferencias;
    static const TDeclaracaoTela d{
        Edit("EditRefNumero", "Número").Marca("valor").Em(&P::EditRefNumero),
        Combo("ComboRefTipo", "", "Tipos de Referência").Itens({"Comercial", "Pessoal"}).Em(&P::ComboRefTipo),
        Edit("EditRefLocal", "Local").Coluna("clirlocal").Colunas(3).Em(&P::EditRefLocal),
        Linha(),
        Edit("EditRefFone", "Fone").Coluna("clirfone").Em(&P::EditRefFone),
        Edit("EditRefContato", "Informante/ Contato").Coluna("clircontato").Colunas(3).Em(&P::EditRefContato),
        Edit("EditRefCelular", "Celular").Coluna("clircel").Em(&P::EditRefCelular),
        Linha(),
        Edit("EditRefDesde", "Cliente Desde:").Coluna("clir_cli_desde").Tamanho(10).Mascara("!99/99/9999;1;_")
            .Em(&P::EditRefDesde),
        Edit("EditRefMaiorCompra", "Maior Compra").Coluna("clir_maior_compra").Marca("valor")
            .Em(&P::EditRefMaiorCompra),
        Edit("EditRefUltCompra", "Ult. Compra").Coluna("clir_ult_compra").Tamanho(10).Mascara("!99/99/9999;1;_")
            .Em(&P::EditRefUltCompra),
        Edit("EditRefFormaPag", "Forma de Pagamento").Coluna("clir_forma_pag").Em(&P::EditRefFormaPag),
        Linha(),
        Edit("EditRefLimite", "Limite").Coluna("clir_limite_credito").Marca("valor").Em(&P::EditRefLimite),
        Edit("EditRefMediaAtraso", "Média Atraso").Coluna("clir_media_atraso").Marca("valor")
            .Em(&P::EditRefMediaAtraso),
        Edit("EditRefEmail", "e-mail").Coluna("cliremail").Em(&P::EditRefEmail),
        Edit("EditRefObs", "Obs.").Coluna("clir_obs").Em(&P::EditRefObs),
        Linha(),
        tavoren::Grade("DBGridRef", "tabela", {{"clircod", "Cod"}, {"clirtipo", "Tipo"}, {"clirlocal", "Local"},
                                      {"clircontato", "Informante/ Contato"}, {"clirfone", "Fone"}}).Colunas(9),
    };
    Construir(d);
    DefinirChave(EditRefNumero);
    DefinirConfirmacao(EditRefObs);
    // Scrolling the grid shows the current reference in the edits. The three guards keep that from
    // happening at the wrong moment: while a new reference is being typed its values would be
    // overwritten, and while the tables are saving or renumbering, the cursor moves for reasons
    // that are not the user's.
    t.QueryCliR.AfterScroll = [this](TDataSet&) {
        if (!m_adicionando && !T.Gravando() && !RenumerandoItens())
            CarregarReferencia();
    };
}

void TPainelReferencias::CarregarReferencia()
{
    TQuery& q = T.QueryCliR;
    // With the dataset closed or empty there is no row to read, so the edits keep what they show.
    if (!q.Active() || q.IsEmpty())
        return;
    EditRefNumero->setText(QString::number(q["clircod"].AsInteger()));
    // Any stored type other than "P", null included, is shown as the first item, "Comercial".
    ComboRefTipo->setCurrentIndex(Texto(q["clirtipo"]) == QLatin1String("P") ? 1 : 0);
    CarregarColunas();
}

void TPainelReferencias::Validar()
{
    if (EditRefNumero->text().trimmed().isEmpty())
        Recusar(QStringLiteral("Informe o número da referência."), EditRefNumero);
    LerData(EditRefDesde);
    LerData(EditRefUltCompra);
}

// Needs a whole number: " 12 " finds reference 12, while "abc" or an empty text is reported as not
// found without searching. Escrever then goes on to Append, where assigning the number to the
// field is what stops a malformed one.
bool TPainelReferencias::Localizar(const QString& chave)
{
    bool ok = false;
    const int n = chave.trimmed().toInt(&ok);
    return ok && T.QueryCliR.Locate(QStringLiteral("clircod"), n);
}

void TPainelReferencias::Escrever()
{
    TQuery& q = T.QueryCliR;
    const QString numero = EditRefNumero->text().trimmed();
    const QList<TValorColuna> valores = LerColunas();
    if (Localizar(numero))
        q.Edit();
    else
        q.Append();
    q["clircod"].SetAsString(numero); // a malformed number stops here with the conversion error
    // The reverse of CarregarReferencia: index 1 is stored as "P" and any other index, even -1 for
    // no selection, as "C".
    q["clirtipo"].SetAsString(ComboRefTipo->currentIndex() == 1 ? QStringLiteral("P") : QStringLiteral("C"));
    EscreverColunas(valores);
    q.Post();
    // Runs after Post, so the row just written takes part in the reordering with its final number.
    T.ReordenarReferencias();
}

// Deleting reference 2 out of 1, 2, 3 leaves 1 and 3, so the reordering done after a write is done
// after a deletion as well.
void TPainelReferencias::AposExcluir() { T.ReordenarReferencias(); }

QString TPainelReferencias::ChaveDaLinha() { return QString::number(T.QueryCliR["clircod"].AsInteger()); }

// ---- "Bancárias" ------------------------------------------------------------------------------------------------

TPainelBancos::TPainelBancos(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Bancárias"), QStringLiteral("GroupBoxBancos"), t, t.DsCliBan, parent)
{
    using P = TPainelBancos;
    static const TDeclaracaoTela d{
        Edit("Edit28", "Banco").Lookup(Lookups::Banco, "sbBanco", {{"EditBanDes", 2}}).Em(&P::Edit28),
        Edit("EditBanAg", "Agência").Coluna("clibanag").Marca("maiusculas").Em(&P::EditBanAg),
        Linha(),
        Edit("EditBanCC", "Conta Corrente").Coluna("clibancc").Marca("maiusculas").Em(&P::EditBanCC),
        Edit("EditBanFone", "Fone").Coluna("clibanfone").Marca("maiusculas").Em(&P::EditBanFone),
        Edit("EditBanContato", "Contato").Coluna("clibancontato").Colunas(3).Em(&P::EditBanContato),
        Linha(),
        Edit("EditBanObs", "Observação").Coluna("clibanobs").Colunas(7).Em(&P::EditBanObs),
        Linha(),
        tavoren::Grade("DBGridBan", "tabela", {{"clibanbancod", "Banco"}, {"CliBanDes", "Nome"}, {"clibanag", "Agência"},
                                      {"clibancc", "Conta Corrente"}, {"clibanfone", "Fone"},
                                      {"clibancontato", "Contato"}}).Colunas(9),
    };
    Construir(d);
    // Works because this panel declares a single lookup description, which makes the last one the
    // bank's name. Another lookup declared after Edit28 would make last() point at the wrong edit;
    // the addresses panel, with several descriptions, finds them by name instead.
    EditBanDes = m_descricoes.last();
    DefinirChave(Edit28);
    DefinirConfirmacao(EditBanObs);
}

void TPainelBancos::Validar()
{
    // A typed code is not enough: an empty description means the lookup has not resolved it to a
    // bank, and it is refused with the same message as an empty code.
    if (Edit28->text().trimmed().isEmpty() || EditBanDes->text().isEmpty())
        Recusar(QStringLiteral("Informe o Banco."), Edit28);
    if (EditBanAg->text().trimmed().isEmpty())
        Recusar(QStringLiteral("Informe a Agência."), EditBanAg);
    if (EditBanCC->text().trimmed().isEmpty())
        Recusar(QStringLiteral("Informe a Conta Corrente."), EditBanCC);
}

bool TPainelBancos::Localizar(const QString& chave)
{
    return T.QueryCliBan.Locate(QStringLiteral("clibanbancod"), chave.toInt());
}

void TPainelBancos::Escrever()
{
    TQuery& q = T.QueryCliBan;
    // Going through an integer gives one spelling per bank: "033" and "33" both become 33, so they
    // find the same row instead of adding a second one.
    const int banco = Edit28->text().trimmed().toInt();
    const QList<TValorColuna> valores = LerColunas();
    if (Localizar(QString::number(banco)))
        q.Edit(); // one reference per bank
    else
        q.Append();
    q["clibanbancod"].SetAsInteger(banco);
    EscreverColunas(valores);
    q.Post();
}

// Only the edits with a declared column are filled; Edit28 and its description are left as they
// are.
void TPainelBancos::Carregar() { CarregarColunas(); }

QString TPainelBancos::ChaveDaLinha() { return QString::number(T.QueryCliBan["clibanbancod"].AsInteger()); }

// ---- "Proteções ao Crédito" ---------------------------------------------------------------------------------------

TPainelProtecaoCredito::TPainelProtecaoCredito(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Proteções ao Crédito"), QStringLiteral("GroupBoxProtecaoCredito"), t,
                     t.DsCliPCred, parent)
{
    using P = TPainelProtecaoCredito;
    static const TDeclaracaoTela d{
        Edit("Edit34", "Código").Lookup(Lookups::ProtecaoCredito, "sbPCred", {{"EditPCredDes", 2}}).Em(&P::Edit34),
        Linha(),
        Edit("EditPCredObs", "Obs.").Coluna("clipcredobs").Colunas(7).Em(&P::EditPCredObs),
        Linha(),
        tavoren::Grade("DBGridPCred", "tabela", {{"clipcredpcredcod", "Código"}, {"CliPCredDes", "Descrição"},
                                        {"clipcredobs", "Observação"}}).Colunas(9),
    };
    m_gerencial = true;
    Construir(d);
    EditPCredDes = m_descricoes.last();
    DefinirChave(Edit34);
    DefinirConfirmacao(EditPCredObs);
}

void TPainelProtecaoCredito::Validar()
{
    // As for banks, the code must have been resolved: one without a description is refused.
    // EditPCredObs is not checked and may stay empty.
    if (Edit34->text().trimmed().isEmpty() || EditPCredDes->text().isEmpty())
        Recusar(QStringLiteral("Informe o Código."), Edit34);
}

bool TPainelProtecaoCredito::Localizar(const QString& chave)
{
    return T.QueryCliPCred.Locate(QStringLiteral("clipcredpcredcod"), chave.toInt());
}

void TPainelProtecaoCredito::Escrever()
{
    TQuery& q = T.QueryCliPCred;
    const int codigo = Edit34->text().trimmed().toInt();
    const QList<TValorColuna> valores = LerColunas();
    // Since an existing code is edited rather than appended, entering a code that is already
    // listed replaces its observation and adds no second row.
    if (Localizar(QString::number(codigo)))
        q.Edit();
    else
        q.Append();
    q["clipcredpcredcod"].SetAsInteger(codigo);
    EscreverColunas(valores);
    q.Post();
}

void TPainelProtecaoCredito::Carregar() { CarregarColunas(); }

QString TPainelProtecaoCredito::ChaveDaLinha()
{
    return QString::number(T.QueryCliPCred["clipcredpcredcod"].AsInteger());
}

// ---- "Tipos de Cobrança" ------------------------------------------------------------------------------------------

TPainelTiposCobranca::TPainelTiposCobranca(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Tipos de Cobrança"), QStringLiteral("PainelTiposCobranca"), t, t.DsCliTC, parent)
{
    using P = TPainelTiposCobranca;
    static const TDeclaracaoTela d{
        Edit("EditDadosTcCod", "Código").Lookup(Lookups::TipoCobranca, "sbTc", {{"EditDadosTcDes", 2}})
            .Em(&P::EditDadosTcCod),
        Edit("EditDadosTcSeq", "Sequência").Marca("valor").Em(&P::EditDadosTcSeq),
        Linha(),
        tavoren::Grade("DBGridTC", "tabela", {{"clitcseq", "seq."}, {"clitctccod", "Código"}, {"CliTCTCDes", "Descrição"}})
            .Colunas(9),
    };
    m_gerencial = true;
    Construir(d);
    EditDadosTcDes = m_descricoes.last();
    DefinirChave(EditDadosTcCod);
    DefinirConfirmacao(EditDadosTcSeq);
}

void TPainelTiposCobranca::Validar()
{
    if (EditDadosTcCod->text().trimmed().isEmpty() || EditDadosTcDes->text().isEmpty())
        Recusar(QStringLiteral("Informe o código."), EditDadosTcCod);
    // Only the digits count, so a sequence typed as punctuation or letters alone is refused like
    // an empty one.
    if (ExtrairDigitos(EditDadosTcSeq->text()).isEmpty())
        Recusar(QStringLiteral("Informe a sequência."), EditDadosTcSeq);
}

bool TPainelTiposCobranca::Localizar(const QString& chave)
{
    return T.QueryCliTC.Locate(QStringLiteral("clitctccod"), chave.toInt());
}

// Unlike the other panels, this one does not edit the dataset itself: the tables object gets the
// code and the position together and does the writing. "012" with sequence "3" arrives as 12 and
// 3.
void TPainelTiposCobranca::Escrever()
{
    T.GravarTipoCobranca(EditDadosTcCod->text().trimmed().toInt(), ExtrairDigitos(EditDadosTcSeq->text()).toInt());
}

void TPainelTiposCobranca::Carregar()
{
    // The sequence edit declares no column, so CarregarColunas would not fill it; it is loaded by
    // hand here and written by GravarTipoCobranca.
    EditDadosTcSeq->setText(QString::number(T.QueryCliTC["clitcseq"].AsInteger()));
}

// Taking out the row at position 2 leaves a gap between 1 and 3, hence the renumbering after each
// deletion.
void TPainelTiposCobranca::AposExcluir() { T.RenumerarTiposCobranca(); }

QString TPainelTiposCobranca::ChaveDaLinha() { return QString::number(T.QueryCliTC["clitctccod"].AsInteger()); }

// ---- "Vendedores Alternativos" ------------------------------------------------------------------------------------

TPainelRCAAlternativos::TPainelRCAAlternativos(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Vendedores Alternativos"), QStringLiteral("PainelRCAAlternativos"), t, t.DsCliRCA,
                     parent)
{
    using P = TPainelRCAAlternativos;
    static const TDeclaracaoTela d{
        Edit("EditRCARcaAltCod", "Código").Lookup(Lookups::VendedorAlternativo, "sbRcaAlt", {{"EditRCARcaAltDes", 2}})
            .Em(&P::EditRCARcaAltCod),
        Linha(),
        tavoren::Grade("DBGridRCA", "tabela", {{"clircarcaparcod", "Código"}, {"CliRCAParDes", "Nome"}}).Colunas(9),
    };
    Construir(d);
    EditRCARcaAltDes = m_descricoes.last();
    DefinirChave(EditRCARcaAltCod);
    // Enter adds or removes the rep at once, without moving on first, and the field says so.
    EditRCARcaAltCod->setProperty("EnterComoTab", false);
    DefinirAvisoEnter(EditRCARcaAltCod, QStringLiteral("Tecle Enter em \"Código\" para incluir o vendedor na lista (ou "
                                                       "retirá-lo, se já estiver nela)."));
    // The handler already on the edit is kept and still receives every key but Enter. Assigning
    // OnKeyPress replaces what was there, so without this copy the edit would lose its normal key
    // handling.
    TKeyPressEvent anterior = TEventosControle::De(EditRCARcaAltCod)->OnKeyPress;
    TEventosControle::De(EditRCARcaAltCod)->OnKeyPress = [this, anterior](QWidget* w, QChar& k) {
        if (k == QChar(13)) {
            // Clearing the key marks Enter as used before the toggle runs, so it is not also
            // handled as an ordinary key press.
            k = QChar();
            AlternarRCA();
            return;
        }
        anterior(w, k);
    };
    // A rep taken from the search list is added or removed at once.
    auto* botao = m_botaoChave;
    // Drops just the connections from the button's click to this panel. Left in place, the usual
    // handler would run next to the one below and one click would be answered twice.
    disconnect(botao, &QAbstractButton::clicked, this, nullptr);
    // The list gets the client's main rep from ValoresLookup as its parameter, or 0 when no
    // RepPrincipal callback is set. The rep is toggled only when the search reports a choice;
    // closing it without one leaves the table alone.
    connect(botao, &QAbstractButton::clicked, this, [this] {
        if (MostrarPesquisaControles({EditRCARcaAltCod}, {EditRCARcaAltDes},
                                     Lookups::VendedorAlternativo.Listagem(ValoresLookup()), false, true, true))
            AlternarRCA();
    });
}

// One entry point for adding and removing, used by Enter, by the search button and by Escrever.
// Typing 7 when rep 7 is not listed appends it; typing 7 again finds the row and asks before
// deleting it. Whatever the answer, the panel is then cleared and the focus goes back to the code,
// ready for the next rep.
void TPainelRCAAlternativos::AlternarRCA()
{
    // A disabled edit means the list may not be changed now, and a code that does not validate
    // changes nothing; both leave before the panel is cleared.
    if (!EditRCARcaAltCod->isEnabled() || !ValidarCodigo(EditRCARcaAltCod))
        return;
    TQuery& q = T.QueryCliRCA;
    const int rep = EditRCARcaAltCod->text().trimmed().toInt();
    if (Localizar(QString::number(rep))) {
        if (MostrarMensagem(QStringLiteral("R.C.A. alternativo já cadastrado. Deseja excluí-lo?"), tmConfirmacao) == mrYes)
            q.Delete();
    } else {
        q.Append();
        q["clircarcaparcod"].SetAsInteger(rep);
        q.Post();
    }
    Limpar();
    EditRCARcaAltCod->setFocus();
}

// Nothing to check here, since AlternarRCA validates the code itself before touching the table.
void TPainelRCAAlternativos::Validar() {}

void TPainelRCAAlternativos::Escrever() { AlternarRCA(); }

bool TPainelRCAAlternativos::Localizar(const QString& chave)
{
    return T.QueryCliRCA.Locate(QStringLiteral("clircarcaparcod"), chave.toInt());
}

QString TPainelRCAAlternativos::ChaveDaLinha() { return QString::number(T.QueryCliRCA["clircarcaparcod"].AsInteger()); }

// ---- "Planos de Pagamento Especiais" ------------------------------------------------------------------------------

TPainelPlanosEspeciais::TPainelPlanosEspeciais(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Planos de Pagamento Especiais"), QStringLiteral("GroupBoxPlanosEspeciais"), t,
                     t.DsCliPlPg, parent)
{
    using P = TPainelPlanosEspeciais;
    static const TDeclaracaoTela d{
        Edit("EditCliPlpgCod", "Código").Lookup(Lookups::PlanoPagamentoEspecial, "sbCliPlpg", {{"EditCliPlpgDes", 2}})
            .Em(&P::EditCliPlpgCod),
        Edit("EditCliPlpgConfirma", "Confirmar (Enter)").Em(&P::EditCliPlpgConfirma),
        Linha(),
        tavoren::Grade("DBGridPlPg", "tabela", {{"cliplpgplpgcod", "Código"}, {"plpgdes", "Descrição"}}).Colunas(9),
    };
    m_gerencial = true;
    Construir(d);
    EditCliPlpgDes = m_descricoes.last();
    DefinirChave(EditCliPlpgCod);
    // The panel has no data besides its key, so this extra edit exists to give Enter a place to
    // confirm the row. It declares no column and Escrever never reads it.
    DefinirConfirmacao(EditCliPlpgConfirma);
}

void TPainelPlanosEspeciais::Validar()
{
    if (EditCliPlpgCod->text().trimmed().isEmpty() || EditCliPlpgDes->text().isEmpty())
        Recusar(QStringLiteral("Informe o plano de pagamento."), EditCliPlpgCod);
}

bool TPainelPlanosEspeciais::Localizar(const QString& chave)
{
    return T.QCliPlPg.Locate(QStringLiteral("cliplpgplpgcod"), chave.toInt());
}

void TPainelPlanosEspeciais::Escrever()
{
    TQuery& q = T.QCliPlPg;
    const int plano = EditCliPlpgCod->text().trimmed().toInt();
    // The time is taken once, before the row is opened, and goes to whichever pair of columns
    // applies. An existing plan gets the "alt" user and time and keeps its "cad" ones; a new plan
    // gets only the "cad" ones.
    const QDateTime agora = ObterDataHoraServidor();
    if (Localizar(QString::number(plano))) {
        q.Edit();
        q["cliplpgaltusuparcod"].SetAsInteger(Sessao().Usuario);
        q["cliplpgalthorario"].SetAsDateTime(agora);
        q["cliplpgacao"].SetAsString(QStringLiteral("Alteracao de plano"));
    } else {
        q.Append();
        q["cliplpgplpgcod"].SetAsInteger(plano);
        q["cliplpgcadusuparcod"].SetAsInteger(Sessao().Usuario);
        q["cliplpgcadhorario"].SetAsDateTime(agora);
        q["cliplpgacao"].SetAsString(QStringLiteral("Insercao de plano"));
    }
    q.Post();
}

QString TPainelPlanosEspeciais::ChaveDaLinha() { return QString::number(T.QCliPlPg["cliplpgplpgcod"].AsInteger()); }

// ---- "Outros Endereços" ---------------------------------------------------------------------------------------------

TPainelOutrosEnderecos::TPainelOutrosEnderecos(TClienteTabelasLaterais& t, QWidget* parent)
    : TPainelLateral(QStringLiteral("Outros Endereços"), QStringLiteral("GroupBoxOutrosEnderecos"), t, t.DsCliEnd,
                     parent)
{
    using P = TPainelOutrosEnderecos;
    static const TDeclaracaoTela d{
        Edit("EditCliEndSeq", "Sequência").Marca("valor").Em(&P::EditCliEndSeq),
        Combo("ComboCliEndTipo", "", "Tipo").Itens({"Entrega", "Cobrança"}).Em(&P::ComboCliEndTipo),
        Edit("EditCliEndRua", "Rua").Coluna("cliendrua").Colunas(3).Em(&P::EditCliEndRua),
        Linha(),
        Edit("EditCliEndNro", "Número").Coluna("cliendnro").Em(&P::EditCliEndNro),
        Edit("EditCliEndBai", "Bairro").Coluna("cliendbai").Colunas(2).Em(&P::EditCliEndBai),
        Linha(),
        Edit("EditCliEndInstituicao", "Instituição").Coluna("cliendinstituicao").Colunas(3)
            .Em(&P::EditCliEndInstituicao),
        Linha(),
        Edit("EditCliEndLocCod", "Localidade").Lookup(Lookups::Localidade, "sbCliEndLoc", {{"EditCliEndLocDes", 2}})
            .Em(&P::EditCliEndLocCod),
        Linha(),
        Edit("EditCliEndMunCod", "Município")
            .Lookup(Lookups::Municipio, "sbCliEndMun", {{"EditCliEndMunDes", 2}, {"EditCliEndMunUf"}})
            .Em(&P::EditCliEndMunCod),
        Linha(),
        Edit("EditCliEndCep", "CEP").Coluna("cliendcep").Em(&P::EditCliEndCep),
        Edit("EditCliEndFone", "Fone").Coluna("cliendfone").Em(&P::EditCliEndFone),
        Edit("EditCliEndInvestidor", "Investidor").Coluna("cliendinvestidor").Colunas(3)
            .Em(&P::EditCliEndInvestidor),
        Linha(),
        tavoren::Grade("DBGridCliEnd", "tabela",
              {{"cliendseq", "Seq."}, {"cliendtipo", "Tipo"}, {"cliendrua", "Rua"}, {"cliendnro", "Número"},
               {"cliendbai", "Bairro"}, {"mundes", "Município"}, {"munufsigla", "UF"}, {"locdes", "Localidade"},
               {"cliendcep", "CEP"}, {"cliendinstituicao", "Instituição"}, {"cliendinvestidor", "Investidor"}})
            .Colunas(9),
    };
    Construir(d);
    // No address type is chosen in advance: the combo starts at -1 so that the user has to pick
    // one. The property records the same index on the control as its default.
    ComboCliEndTipo->setProperty("IndicePadrao", -1);
    ComboCliEndTipo->setCurrentIndex(-1);
    EditCliEndLocDes = m_componentes.Controle<QLineEdit>(QStringLiteral("EditCliEndLocDes"));
    EditCliEndMunDes = m_componentes.Controle<QLineEdit>(QStringLiteral("EditCliEndMunDes"));
    EditCliEndMunUf = m_componentes.Controle<QLineEdit>(QStringLiteral("EditCliEndMunUf"));
    EditCliEndMunUf->setMaximumWidth(40);
    // Assigning OnExit replaces any earlier handler, which is why the field colour is restored
    // here explicitly. The code is not validated while the search window is open, because opening
    // it also takes the focus away and the edit may still hold an unfinished code.
    for (QLineEdit* e : {EditCliEndLocCod, EditCliEndMunCod})
        TEventosControle::De(e)->OnExit = [this](QWidget* w) {
            RestaurarCorCampo(w);
            if (!TFormPesquisa::Memoria().PesquisaAberta)
                ValidarCodigo(static_cast<QLineEdit*>(w));
        };
    TEventosControle::De(EditCliEndCep)->OnExit = [this](QWidget* w) {
        RestaurarCorCampo(w);
        ConsultarCEP();
    };
    DefinirChave(EditCliEndSeq);
    DefinirConfirmacao(EditCliEndInvestidor);
    // Where a refusal of the row's checks sends the focus.
    const std::pair<const char*, QWidget*> controles[] = {
        {"cliendseq", EditCliEndSeq}, {"cliendtipo", ComboCliEndTipo}, {"cliendrua", EditCliEndRua},
        {"cliendbai", EditCliEndBai}, {"cliendmuncod", EditCliEndMunCod}, {"cliendloccod", EditCliEndLocCod}};
    // Each control is published as a property named after its column, for example
    // "Controle_cliendrua" for the street edit. The table above is typed QWidget*, so every
    // property holds that same pointer type, combo included, and must be read back as such.
    for (const auto& [campo, w] : controles)
        setProperty((QByteArray("Controle_") + campo).constData(), QVariant::fromValue(w));
}

void TPainelOutrosEnderecos::ConsultarCEP()
{
    const QString cep = ExtrairDigitos(EditCliEndCep->text());
    // Asks only for a complete CEP: "12345-678" gives eight digits and goes on, "12345" does not.
    // A street already filled in also stops the query, so leaving the edit of an existing address
    // does not replace it.
    if (!EditCliEndCep->isEnabled() || cep.size() != 8 || !EditCliEndRua->text().trimmed().isEmpty())
        return;
    // The worker only asks the service; this runs back on the interface thread, and not at all once the panel
    // is gone. A street typed meanwhile is kept.
    new TThreadBuscadorEndereco(
        cep.toInt(), EditCliEndCep,
        [this](TBuscadorEndereco& b, QWidget*) {
            if (!b.Encontrado || !EditCliEndRua->text().trimmed().isEmpty())
                return;
            EditCliEndRua->setText(b.Logradouro.toUpper());
            EditCliEndBai->setText(b.Bairro.toUpper());
            if (b.CodigoMunicipio > 0) {
                EditCliEndMunCod->setText(QString::number(b.CodigoMunicipio));
                // The old name is cleared before the new code is validated, so it can never stand
                // beside a code it does not belong to. Should the description stay empty, Escrever
                // stores the municipality as null.
                EditCliEndMunDes->clear();
                ValidarCodigo(EditCliEndMunCod);
            }
        },
        Servicos ? *Servicos : ServicosConsulta());
}

bool TPainelOutrosEnderecos::Localizar(const QString& chave)
{
    bool ok = false;
    const int n = chave.trimmed().toInt(&ok);
    return ok && T.QCliEnd.Locate(QStringLiteral("cliendseq"), n);
}

void TPainelOutrosEnderecos::Escrever()
{
    TQuery& q = T.QCliEnd;
    const QString seq = EditCliEndSeq->text().trimmed();
    const QList<TValorColuna> valores = LerColunas();
    if (Localizar(seq))
        q.Edit();
    else
        q.Append();
    // Validar is empty in this panel, so an incomplete row gets this far. A blank sequence is
    // passed on as null and left to the row's own checks.
    TextoOuNulo(q["cliendseq"], seq);
    const int tipo = ComboCliEndTipo->currentIndex();
    q["cliendtipo"].SetAsString(tipo == 0 ? QStringLiteral("E") : tipo == 1 ? QStringLiteral("C") : QString());
    EscreverColunas(valores);
    // A locality or municipality code counts only with its description. If "15" was typed but
    // never resolved, the column is set to null rather than to 15.
    TextoOuNulo(q["cliendloccod"], EditCliEndLocDes->text().isEmpty() ? QString() : EditCliEndLocCod->text());
    q["locdes"].SetAsString(EditCliEndLocDes->text());
    TextoOuNulo(q["cliendmuncod"], EditCliEndMunDes->text().isEmpty() ? QString() : EditCliEndMunCod->text());
    // The names and the state are written next to the codes because the grid shows these columns
    // straight from the dataset.
    q["mundes"].SetAsString(EditCliEndMunDes->text());
    q["munufsigla"].SetAsString(EditCliEndMunUf->text());
    q.Post();
}

void TPainelOutrosEnderecos::Carregar()
{
    TQuery& q = T.QCliEnd;
    const QString tipo = Texto(q["cliendtipo"]);
    // Mirrors Escrever: "E" is index 0, "C" is index 1, and anything else leaves the combo with no
    // selection.
    ComboCliEndTipo->setCurrentIndex(tipo == QLatin1String("E") ? 0 : tipo == QLatin1String("C") ? 1 : -1);
    CarregarColunas();
    // Codes and descriptions are taken from the row as a pair, so no lookup is needed on loading
    // and Escrever will accept the codes as resolved.
    EditCliEndLocCod->setText(Texto(q["cliendloccod"]));
    EditCliEndLocDes->setText(Texto(q["locdes"]));
    EditCliEndMunCod->setText(Texto(q["cliendmuncod"]));
    EditCliEndMunDes->setText(Texto(q["mundes"]));
    EditCliEndMunUf->setText(Texto(q["munufsigla"]));
}

QString TPainelOutrosEnderecos::ChaveDaLinha() { return QString::number(T.QCliEnd["cliendseq"].AsInteger()); }

// ---- "Livro por Empresa" ------------------------------------------------------------------------------------------

TPainelLivrosEmpresa::TPainelLivrosEmpresa(TClienteTabelasLaterais& t, QWidget* parent)
    : QGroupBox(QStringLiteral("Livro por Empresa"), parent), T(t)
{
    static const TDeclaracaoTela d{
        tavoren::Grade("DBGridLP", "livros", {{"empparcod", "Cód.Emp"}, {"parfan", "Empresa"}, {"lpcod", "Cód.Livro"},
                                              {"lpdes", "Livro"}, {"lpuf", "UF"}})
            .Em(&TPainelLivrosEmpresa::DBGridLP),
    };
    setObjectName(QStringLiteral("GroupBoxLivroEmpresa"));
    TConstrutorTela(this).Construir(this, d, {{"livros", &t.DsCliLP}});
    // Only the book is typed.
    for (int i = 0; i < DBGridLP->ColumnCount(); ++i)
        DBGridLP->Columns(i)->SetReadOnly(DBGridLP->Columns(i)->FieldName != QLatin1String("lpcod"));
    // The grid stays closed until Habilitar opens it; the column flags set above then still limit
    // typing to the book.
    DBGridLP->SetReadOnly(true);

    auto colunaLivro = [this] {
        return DBGridLP->SelectedField() && DBGridLP->SelectedField()->FieldName() == QLatin1String("lpcod");
    };
    DBGridLP->OnColExit = [this, colunaLivro](TDBGrid&) {
        if (colunaLivro())
            ValidarLivro(false);
    };
    TEventosControle::De(DBGridLP)->OnKeyPress = [this, colunaLivro](QWidget*, QChar& k) {
        if (k == QChar(u' ') && colunaLivro()) {
            k = QChar();
            // Space in the book cell opens the search; the key was cleared first so that it does
            // not end up in the cell as text.
            ValidarLivro(true);
        } else if (k == QChar(13)) {
            // The book is checked before the grid moves on. If the move then fires OnColExit, the
            // second check returns at once, because an accepted book is already the remembered
            // one.
            if (colunaLivro())
                ValidarLivro(false);
            AvancarColunaGrade(DBGridLP, k);
        }
    };
    // Rows without a book in red.
    DBGridLP->OnDrawColumnCell = [](TDBGrid& g, QPainter& p, const QRect& r, int linha, int, TColumn& c, bool sel) {
        TDataSet* ds = g.DataSet();
        // The flag is read for the row being painted, not the current one, so painting never has
        // to move the dataset.
        if (!ds || ds->RecordDisplayText(linha, ds->FieldByName(QStringLiteral("presente")).Index()) == QLatin1String("S")) {
            g.DefaultDrawColumnCell(p, r, linha, c, sel);
            return;
        }
        // The default drawing is skipped for these rows, so the background must be filled here,
        // with the highlight only while the grid has the focus.
        p.fillRect(r, sel && g.hasFocus() ? g.palette().color(QPalette::Highlight) : g.palette().color(QPalette::Base));
        p.setPen(Qt::red);
        if (TField* f = c.Field())
            p.drawText(r.adjusted(2, 0, -2, 0), int(Qt::AlignLeft | Qt::AlignVCenter), ds->RecordDisplayText(linha, f->Index()));
    };
    // Remembers the book the row had on entry; ValidarLivro compares against it to tell whether
    // the cell was changed.
    t.QCliLP.AfterScroll = [this](TDataSet& ds) { m_livroEntrada = ds["lpcod"].Value(); };
    AoSairDoGrupo(this, [this] { SairDoGrupo(); });
}

// Both conditions are needed to open the book column. AutoEdit follows them so that typing can
// start an edit only then, and the column's colour tells the user which state applies.
void TPainelLivrosEmpresa::Habilitar(bool editando, bool gerencial)
{
    const bool ativo = editando && gerencial;
    T.DsCliLP.AutoEdit = ativo;
    DBGridLP->SetReadOnly(!ativo);
    if (TColumn* c = DBGridLP->ColumnByFieldName(QStringLiteral("lpcod")))
        c->SetColor(ativo ? QColor(Qt::white) : palette().color(QPalette::ToolTipBase));
}

void TPainelLivrosEmpresa::ValidarLivro(bool pesquisar)
{
    TQuery& q = T.QCliLP;
    if (!q.Active() || q.IsEmpty())
        return;
    TField& livro = q["lpcod"];
    // An unchanged book is not checked again: entering with 5 and leaving with 5 returns here,
    // leaving with 8 goes on. An empty cell counts as 0 on the remembered side. A requested search
    // always goes on.
    if (!pesquisar && livro.AsInteger() == m_livroEntrada.toInt())
        return;
    // Without a callback the municipality counts as 0, that is, not chosen. The pending edit is
    // cancelled, which puts the row's previous book back.
    if ((T.MunicipioEntrega ? T.MunicipioEntrega() : 0) <= 0) {
        MostrarMensagem(QStringLiteral("Primeiro selecione o município de entrega."), tmInformacao);
        if (q.IsEditing())
            q.Cancel();
        return;
    }
    // The lookups work on the grid's selected cell: the book's.
    if (TColumn* c = DBGridLP->ColumnByFieldName(QStringLiteral("lpcod")); c && DBGridLP->SelectedColumn() != c) {
        // The handler is taken off during the jump to the book column and put back right after, so
        // that selecting the cell does not call this method from within itself.
        const auto aviso = DBGridLP->OnColExit;
        DBGridLP->OnColExit = nullptr;
        DBGridLP->SetSelectedIndex(c->Index());
        DBGridLP->OnColExit = aviso;
    }
    TField& descricao = q["lpdes"];
    descricao.SetReadOnly(false);
    // The description is read-only for the user and is opened just for the lookups below. The
    // destructor closes it again on every way out, including the early return and an exception.
    struct Restaurar {
        TField& f;
        ~Restaurar() { f.SetReadOnly(true); }
    } restaurar{descricao};
    const TLookup& livros = Lookups::LivroPrecoEstado;
    const QVariantList valores = T.ValoresLivro();
    if (pesquisar) {
        if (!q.IsEditing())
            q.Edit();
        // The row is put in edit beforehand so that the search can write the chosen book into it;
        // giving up the search cancels that edit and leaves the remembered book as it was.
        if (!MostrarPesquisaGrade(DBGridLP, {&descricao}, livros.Listagem(valores), true, true)) {
            q.Cancel();
            return;
        }
    } else if (livro.AsInteger() <= 0) {
        if (!q.IsEditing())
            q.Edit();
        livro.Clear();
        descricao.Clear();
    } else {
        ValidarCodigoGrade(DBGridLP, {&descricao}, livros.SQLCodigo(), livros.Listagem(valores), true, valores);
    }
    // The row stays in edit: posting here, while the grid is changing its column, would rebuild the grid under
    // it. Enter posts it (AvancarColunaGrade), as do moving to another row, leaving the group and the save.
    m_livroEntrada = livro.Value();
}

// A refusal from the tables becomes a message and the focus returns to the grid. It is caught here
// because this runs from a focus change, and Qt does not support exceptions passing through its
// event handling. Other exception types are not handled.
void TPainelLivrosEmpresa::SairDoGrupo()
{
    try {
        T.ValidarLivrosEmpresa();
    } catch (const TExcecaoDataSet& e) {
        MostrarMensagem(e.message(), tmAdvertencia);
        DBGridLP->setFocus();
    }
}

} // namespace tavoren
