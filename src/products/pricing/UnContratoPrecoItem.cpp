/*
 * Carries one price row into the item price dialog and back. Tables pair each edit with a column,
 * a number format and a direction; PreencherPrecoItem fills the dialog from them and adds what
 * differs between dialog types, and AplicarPrecoItem writes the confirmed values into the row.
 * ExecutarPrecoItem is the full round: fill, show, apply, post. A row whose tem_trib is "N" can be
 * viewed but is not changed here.
 */
#include "UnContratoPrecoItem.h"

#include "UnFormPrecoItemBase.h"
#include "UnFormPrecoItemLivro.h"
#include "UnFormPrecoItemold.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

namespace tavoren {

namespace {

// Ida fills the edit only; IdaVolta also writes it back. gtaliqefet, for one, is shown and not
// stored, while estvlnfultentr returns to the row.
enum TSentido { Ida, IdaVolta };

struct TCampoPrecoItem {
    const char* edit;
    const char* coluna;
    const char* formato; // "" as text
    TSentido sentido;
};

// The format also limits what goes back, because AplicarPrecoItem reads the edit's text: an edit
// filled from 12.346 under k2 and left alone returns 12.35.
const char* const k4 = "#,##0.0000";
const char* const k2 = "#,##0.00";

// The row's columns per edit; an edit or a column the dialog or the row lacks is passed over.
constexpr TCampoPrecoItem kCampos[] = {
    {"EditProcod", "procod", "", Ida}, {"EditProDes", "prodes", "", Ida}, {"EditUveDes", "uvedes", "", Ida},
    {"EditLPCod", "lpcod", "", Ida}, {"EditLPDes", "lpdes", "", Ida}, {"EditLPUF", "lpuf", "", Ida},
    {"EditVlCompra", "estvlnfultentr", k4, IdaVolta},
    {"EditVlFreteNFEntrada", "estvlfreteultentr", k4, IdaVolta},
    {"EditVlIPIEntrada", "estvlipiultentr", k4, IdaVolta},
    {"EditVlST", "estvlstultentr", k4, IdaVolta},
    {"EditVlOutrasDespEntrada", "estvloutrosultentr", k4, IdaVolta},
    {"EditVlOutrasDespCompra", "estvloutrosdespfornultentr", k4, IdaVolta},
    {"EditVlNFDesc", "estvldescultentr", k4, IdaVolta},
    {"EditCustoCompra", "estcustocompra", k4, IdaVolta},
    {"EditVlCredIPI", "estvlcredipiultentr", k4, IdaVolta},
    {"EditPercCredIPI", "estperccredipiultentr", k2, IdaVolta},
    {"EditVlCredPisCofins", "estvlcredpiscofinsultentr", k4, IdaVolta},
    {"EditPercCredPisCofins", "estperccredpiscofinsultentr", k2, IdaVolta},
    {"EditCustoContabil", "estcustoreal", k4, IdaVolta},
    {"EditPercComissao", "precoperccom", k2, IdaVolta},
    {"EditPercComercial", "precoperccomercial", k2, IdaVolta},
    {"EditPercOutrasDespVenda", "precopercoutrasdespvenda", k2, IdaVolta},
    {"EditPercFreteSaida", "lppercfrete", k2, Ida},
    {"EditPercICMS", "gtaliqefet", k2, Ida},
    {"EditPercPis", "cstpiscofins_aliq_pis", k2, Ida},
    {"EditPercCofins", "cstpiscofins_aliq_cofins", k2, Ida},
    {"EditPercIRPJ", "emppercirpj", k2, Ida}, {"EditPercCSLL", "empperccsll", k2, Ida},
    {"EditPercMargemIdeal", "precomargideal", k2, IdaVolta},
    {"EditVlPrecoAtual", "precovlvendaatual", k4, IdaVolta},
    {"EditPercDesc", "precodesc", k2, IdaVolta}, {"EditPercAum", "precoaum", k2, IdaVolta},
};

// The sale side's rates only the newer dialogs show.
constexpr TCampoPrecoItem kCamposNovos[] = {
    {"EditPercICMSOrig", "gtaliqefetorig", k2, Ida},
    {"EditPIPercIPIVenda", "estaliqipi", k2, Ida}, {"EditPAPercIPIVenda", "estaliqipi", k2, Ida},
    {"EditPercIRPJAtual", "emppercirpj", k2, Ida}, {"EditPercCSLLAtual", "empperccsll", k2, Ida},
};

// The button's caption is the state: "%" stands for "S" in the column and "$" for "N", so changing
// a caption changes what is stored.
struct TBotaoRegistro {
    const char* botao;
    const char* coluna;
};
constexpr TBotaoRegistro kBotoes[] = {{"bbValorFPEFrete", "chkgravapercfrete"},
                                      {"bbValorFPEIPI", "chkgravapercipi"},
                                      {"bbValorFPEST", "chkgravapercst"},
                                      {"bbValorFPEOutrasDesp", "chkgravapercoutrasdesp"},
                                      {"bbValorFPEOutrasDespCompra", "chkgravapercoutrasdespforn"}};

QString Texto(const TField& f, const char* formato)
{
    return *formato ? FormatFloat(QString::fromLatin1(formato), f.AsFloat()) : f.AsString();
}

// A missing column counts as no, like any text other than "S".
bool Sim(const TDataSet& linha, const char* coluna)
{
    const TField* f = linha.FindField(QString::fromLatin1(coluna));
    return f && f->AsString() == QLatin1String("S");
}

void Preencher(TFormPrecoItemBase& d, const TDataSet& linha, const TCampoPrecoItem& c)
{
    auto* e = d.findChild<QLineEdit*>(QLatin1String(c.edit));
    const TField* f = linha.FindField(QString::fromLatin1(c.coluna));
    if (e && f)
        e->setText(Texto(*f, c.formato));
}

} // namespace

// Plain columns come first, then the switches, the ICMS benefit with the final credit that depends
// on it, and last the dialog's own calculations. Some later steps overwrite edits filled earlier,
// so the order matters.
void PreencherPrecoItem(TFormPrecoItemBase& d, const TDataSet& linha, bool simulacao)
{
    const bool antigo = qobject_cast<TFormPrecoItemold*>(&d) != nullptr;
    // The book's dialog: the row's own fixed expense, the ideal margin and markup with four places.
    const bool livro = qobject_cast<TFormPrecoItemLivro*>(&d) != nullptr;
    const bool semFuturo = d.findChild<QLineEdit*>("EditVlAduaneiro") != nullptr; // the import dialog
    for (const TCampoPrecoItem& c : kCampos)
        Preencher(d, linha, c);
    if (!antigo)
        for (const TCampoPrecoItem& c : kCamposNovos)
            Preencher(d, linha, c);
    Preencher(d, linha, {"EditPercDespFixa", livro ? "precopercdespfixa" : "emppercdespfixa", k2, Ida});
    // The ideal sale price has another edit in the import dialog, and that dialog gets no future
    // price.
    Preencher(d, linha, {semFuturo ? "EditPIVl" : "EditVlPrecoIdealMG", "vlvendaideal", k4, Ida});
    if (!semFuturo)
        Preencher(d, linha, {"EditVlPrecoFuturo", "precovlvendafuturo", k4, Ida});
    Preencher(d, linha, {"EditVlCredICMS", "estvlcredicmsultentr", antigo ? k4 : k2, Ida});
    Preencher(d, linha, {"EditPercCredICMS", antigo ? "estperccredicmsultentr" : "perccredicmsefet", k2, Ida});
    d.cbAproveitaCred->setChecked(Sim(linha, "estaprovcredicms"));
    if (!livro) // the book's dialog keeps its own PIS/COFINS switch
        d.cbAproveitaCredPisCofins->setChecked(Sim(linha, "empaprovcredpiscofins"));
    // This pointer may be null, unlike the two switches above, which every dialog given here must
    // have.
    if (d.cbAproveitaCredIPI)
        d.cbAproveitaCredIPI->setChecked(Sim(linha, "estaprovcredipi"));
    // Each dialog passed in must own all five buttons; unlike the edits, they are not optional.
    for (const TBotaoRegistro& b : kBotoes)
        d.findChild<QAbstractButton*>(b.botao)->setText(Sim(linha, b.coluna) ? "%" : "$");

    // The benefit's value follows its percentage; then the final ICMS credit shows the benefit when there is one.
    Preencher(d, linha, {"EditPercBenefICMS", "gtperccredicmsbenef", k2, Ida});
    TFormPrecoItemBase::DispararSaidas({d.E("EditPercBenefICMS")});
    // Read only after the exit handling above has computed the value. Above 0, the benefit's pair
    // is copied as text into the final credit; otherwise the old dialog repeats its own credit
    // pair and the newer ones show the effective credit.
    const bool beneficio = d.N("EditVlBenefICMS") > 0;
    auto copiar = [&d](const char* para, const char* de) { d.E(para)->setText(d.E(de)->text()); };
    if (beneficio) {
        copiar("EditFinalPercCredICMS", "EditPercBenefICMS");
        copiar("EditFinalVlCredICMS", "EditVlBenefICMS");
    } else if (antigo) {
        copiar("EditFinalPercCredICMS", "EditPercCredICMS");
        copiar("EditFinalVlCredICMS", "EditVlCredICMS");
    } else {
        Preencher(d, linha, {"EditFinalPercCredICMS", "perccredicmsefet", k2, Ida});
        Preencher(d, linha, {"EditFinalVlCredICMS", "vlcredicmsefet", k4, Ida});
    }
    // With a benefit, the final credit above shows the benefit, so this pair shows the effective
    // credit beside it. Without one, the effective credit is already above, and this pair shows
    // estperccredicmsultentr and estvlcredicmsultentr.
    if (!antigo && d.findChild<QLineEdit*>("EditFinalVlCredICMSEfet")) {
        Preencher(d, linha, {"EditFinalPercCredICMSEfet", beneficio ? "perccredicmsefet" : "estperccredicmsultentr", k2, Ida});
        Preencher(d, linha, {"EditFinalVlCredICMSEfet", beneficio ? "vlcredicmsefet" : "estvlcredicmsultentr", k4, Ida});
    }

    // The book's dialog: its ideal margin and markup with four places, put after the benefit's recalculation so
    // that the dialog opens on the stored markup.
    if (livro) {
        Preencher(d, linha, {"EditPercMargemIdeal", "precomargideal", k4, Ida});
        Preencher(d, linha, {"EditPercMarkupIdeal", "precomarkupideal", k4, Ida});
    }
    // The opening calculation runs last, once the edits and switches have their values.
    d.SetSimulacao(simulacao);
    d.CarregarUltimaEntrada();
    d.CalcularAbertura();
}

// Returns false with the row untouched when the dialog was not confirmed or tem_trib is "N"; a row
// without that column is accepted. On true the row is still in edit state, and the caller must
// post it.
bool AplicarPrecoItem(const TFormPrecoItemBase& d, TDataSet& linha)
{
    if (!d.Confirmado)
        return false;
    if (const TField* t = linha.FindField(u"tem_trib"); t && t->AsString() == QLatin1String("N"))
        return false;
    linha.Edit();
    auto escrever = [&](const char* edit, const char* coluna) {
        TField* f = linha.FindField(QString::fromLatin1(coluna));
        if (auto* e = d.findChild<QLineEdit*>(QLatin1String(edit)); e && f) {
            // A column the grid shows read-only is still the dialog's to write.
            const bool somenteLeitura = f->ReadOnly();
            f->SetReadOnly(false);
            f->SetAsFloat(ConverterTextoNumero(e->text()));
            f->SetReadOnly(somenteLeitura);
        }
    };
    for (const TCampoPrecoItem& c : kCampos)
        if (c.sentido == IdaVolta)
            escrever(c.edit, c.coluna);
    // These are written outside the table because PreencherPrecoItem picks their source column or
    // format by dialog. The fixed expense goes to precopercdespfixa even when it was read from
    // emppercdespfixa.
    escrever("EditPercDespFixa", "precopercdespfixa");
    escrever("EditVlCredICMS", "estvlcredicmsultentr");
    escrever("EditPercCredICMS", "estperccredicmsultentr");
    if (!d.findChild<QLineEdit*>("EditVlAduaneiro"))
        escrever("EditVlPrecoFuturo", "precovlvendafuturo");
    if (qobject_cast<const TFormPrecoItemLivro*>(&d))
        escrever("EditPercMarkupIdeal", "precomarkupideal");
    auto sn = [&linha](const char* coluna, bool sim) {
        if (TField* f = linha.FindField(QString::fromLatin1(coluna)))
            f->SetAsString(sim ? "S" : "N");
    };
    sn("estaprovcredicms", d.cbAproveitaCred->isChecked());
    sn("empaprovcredpiscofins", d.cbAproveitaCredPisCofins->isChecked());
    if (d.cbAproveitaCredIPI)
        sn("estaprovcredipi", d.cbAproveitaCredIPI->isChecked());
    for (const TBotaoRegistro& b : kBotoes)
        sn(b.coluna, d.findChild<QAbstractButton*>(b.botao)->text() != QLatin1String("$"));
    return true;
}

// Returns true only once the row has been posted.
bool ExecutarPrecoItem(TFormPrecoItemBase& d, TDataSet& linha, bool simulacao)
{
    PreencherPrecoItem(d, linha, simulacao);
    ProvedorRespostas().ExecutarModal(d);
    if (!d.Confirmado)
        return false;
    // AplicarPrecoItem refuses such a row silently, so the message is given here first; a dialog
    // left unconfirmed has already returned and gets none.
    if (linha["tem_trib"].AsString() == QLatin1String("N")) {
        MostrarMensagem(QStringLiteral("Não é possível aplicar alterações à esse livro pois esse produto não possui "
                                       "tributação"),
                        tmAdvertencia);
        return false;
    }
    if (!AplicarPrecoItem(d, linha))
        return false;
    linha.Post();
    return true;
}

} // namespace tavoren
