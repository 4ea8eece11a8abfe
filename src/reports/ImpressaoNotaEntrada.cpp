/*
 * Prints an entry note by one of two paths, picked from the printer type chosen at the start. The
 * helpers turn a screen's datasets into text rows, a heading line, totals and keys. The report
 * path looks up the supplier, the user and the operation, passes them as parallel lists of names
 * and values, and draws the pages in a callback. The draft path needs just the four keys and
 * checks them against the database before printing.
 */
#include "ImpressaoNotaEntrada.h"

#include "EventosRascunho.h"
#include "PaginaRelatorio.h"
#include "UnDMImpressao.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

namespace tavoren {

// Linha receives no record: it reads the current row of the dataset it captured, so it must look
// at this same Lista, whose rows the visit steps through. An inactive list gives no rows.
QList<QStringList> LinhasImpressao(TDataSet& Lista, const std::function<QStringList()>& Linha)
{
    QList<QStringList> r;
    if (Lista.Active())
        Lista.VisitarRegistros([&](bool) { r << Linha(); });
    return r;
}


QString DiaImpressao(const TField& Campo)
{
    // An invalid QDate formats as an empty string, so such a date prints blank.
    return Campo.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString IdentificacaoNotaEntrada(const TDataSet& Nota, QStringView Emissao, QStringView Entrada)
{
    return QStringLiteral("Nota: ") + Nota[u"nfnum"].AsString() + QStringLiteral("    Série: ") +
           Nota[u"nfserie"].AsString() + QStringLiteral("    Modelo: ") + Nota[u"nfmodelo"].AsString() +
           QStringLiteral("    Emissão: ") + DiaImpressao(Nota[Emissao]) + QStringLiteral("    Entrada: ") +
           DiaImpressao(Nota[Entrada]);
}

QList<QPair<QString, double>> TotaisNotaEntrada(const TDataSet& Nota, const TColunasTotaisNota& c)
{
    QList<QPair<QString, double>> r;
    // The order here is the print order. Labels go through fromLatin1, which makes one character
    // of each byte, so they must stay plain ASCII: an accented letter in a UTF-8 source would
    // print as two characters.
    for (const auto& [rotulo, coluna] : std::initializer_list<std::pair<const char*, QStringView>>{
             {"Base ICMS", c.BaseICMS},
             {"Valor ICMS", c.ValorICMS},
             {"Base ICMS ST", c.BaseICMSST},
             {"Valor ICMS ST", c.ValorICMSST},
             {"Produtos", c.Produtos},
             {"Frete", c.Frete},
             {"Seguro", c.Seguro},
             {"Outras Desp.", c.OutrasDespesas},
             {"IPI", c.IPI},
             {"Desconto", c.Desconto},
             {"Total da Nota", c.Total}})
        r.append({QString::fromLatin1(rotulo), Nota[coluna].AsFloat()});
    return r;
}

QList<QStringList> OutrosDocumentosImpressao(TDataSet& Lista)
{
    // The five texts must stay in the order of the headings "Operação", "Número", "Série",
    // "Emissão" and "Valor" that the report gives its table of other documents.
    return LinhasImpressao(Lista, [&] {
        return QStringList{QString::number(Lista[u"nfodopnfcod"].AsInteger()),
                           QString::number(Lista[u"nfodnum"].AsInteger()), Lista[u"nfodserie"].AsString(),
                           DiaImpressao(Lista[u"nfoddemi"]), ValorImpressao(Lista[u"nfodvc"].AsFloat())};
    });
}

QVariantList ChavesNotaEntrada(const TDataSet& Nota)
{
    if (!Nota.Active() || Nota.IsEmpty())
        return {};
    // The order is company, supplier, series, number, matching :0 to :3 in the draft's query.
    // Changing it here means changing that query and the indexes used there.
    return {Nota[u"nfempparcod"].AsInteger(), Nota[u"nfparcod"].AsInteger(), Nota[u"nfserie"].AsString(),
            Nota[u"nfnum"].AsInteger()};
}

// Nota is a callback, so the note's data is gathered only when the report path is taken; Chaves is
// already built by the caller and used only by the draft.
void TImpressaoNotaEntradaTela::ImprimirNotaEntrada(
    QWidget& Tela, const std::function<std::optional<TNotaEntradaImpressao>()>& Nota, const QVariantList& Chaves)
{
    // The choice comes back through DefinirTipoImpressora, which fills the TipoImpressora tested
    // below.
    EscolherTipoImpressora(*this);
    auto* botao = Tela.findChild<QAbstractButton*>(QStringLiteral("tbImprimir"));
    // The former state is remembered, not assumed, so a button that was off stays off afterwards.
    // A screen without "tbImprimir" still prints.
    const bool habilitado = botao && botao->isEnabled();
    if (botao)
        botao->setEnabled(false);
    // Lets the disabled button repaint before the print blocks the event loop; clicks already
    // queued reach it while it is off and are dropped.
    QApplication::processEvents();
    // The destructor runs on each way out of the function from here on, exceptions included, and
    // puts the button's former state back.
    struct TReabilitar {
        QAbstractButton* b;
        bool h;
        ~TReabilitar()
        {
            if (b)
                b->setEnabled(h);
        }
    } reabilitar{botao, habilitado};
    if (TipoImpressora == QLatin1String("MATRICIAL"))
        ImprimirRascunhoNotaEntrada(Chaves);
    else
        ImprimirRelatorioNotaEntrada(Nota());
}

// The supplier's address comes from a union of two sources: the delivery columns of cli, or the
// address in par for a supplier that the "except" finds without a cli row. Without a note it stops
// before any query.
void ImprimirRelatorioNotaEntrada(const std::optional<TNotaEntradaImpressao>& Nota)
{
    if (!Nota) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const TNotaEntradaImpressao& n = *Nota;
    // A supplier that is also a customer is printed with its customer record's delivery address.
    const QVariantList fornecedor =
        AbrirConsultaValor(
            QStringLiteral(
                "Select pardes,parfan,parcnpjcpf,parierg,cliruaent,clibaient,mundesent,munufsiglaent,clicepent,"
                "clifoneent,clifaxent From par join mun on parmuncod=muncod join (select cliparcod,cliruaent,clibaient,"
                "clicepent,mundes as mundesent,clifoneent,clifaxent,munufsigla as munufsiglaent from cli join mun on "
                "climuncodent=muncod union (select p.parcod,p.parrua,p.parbai,p.parcep,mundes,p.parfone,p.parfax,"
                "munufsigla from par as p join mun on p.parmuncod=muncod join (select parcod from par except select "
                "cliparcod from cli) as p2 on p.parcod=p2.parcod)) as m on m.cliparcod=parcod where parcod = :0"),
            n.Fornecedor)
            .toList();
    const QString usuario =
        AbrirConsultaValor(QStringLiteral("select pardes from par join fun on funparcod = parcod and parcod =:0"),
                           n.Usuario)
            .toString();
    const QString operacao = DescricaoOperacaoNota(n.Operacao);
    // Positions follow the select's columns: 0 name, 1 trade name, 2 CNPJ/CPF, 3 IE, 4 street, 5
    // district, 6 city, 7 state, 8 postal code, 9 phone, 10 fax. Reordering the select means
    // renumbering the calls below. A missing position gives empty text, so an empty result prints
    // blank supplier fields.
    const auto f = [&](int i) { return fornecedor.value(i).toString(); };
    // Names and values pair by position: sixteen names, against the heading's values, which must
    // be four, and the twelve appended below. A new parameter needs an entry at the same place in
    // both lists.
    QStringList nomes{QStringLiteral("Vorizira1"), QStringLiteral("Vorizira2"),  QStringLiteral("Vorizira3"),
                      QStringLiteral("Vorizira4"), QStringLiteral("EntRazao"),   QStringLiteral("EntFantasia"),
                      QStringLiteral("EntCNPJ"),   QStringLiteral("EntIE"),      QStringLiteral("EntRua"),
                      QStringLiteral("EntBai"),    QStringLiteral("EntMun"),     QStringLiteral("EntFone"),
                      QStringLiteral("EntFax"),    QStringLiteral("TipoFrete"),  QStringLiteral("Operacao"),
                      QStringLiteral("DesFunLancou")};
    QStringList valores = CabecalhoVorizira();
    // City, state and postal code share the one parameter EntMun: "Recife", "PE" and "50000000"
    // make "Recife-PE  CEP:50000000".
    valores << QStringList{
        f(0),
        f(1),
        f(2),
        f(3),
        f(4),
        f(5),
        f(6) + QStringLiteral("-") + f(7) + QStringLiteral("  CEP:") + f(8),
        f(9),
        f(10),
        n.TipoFrete.trimmed() == QLatin1String("C") ? QStringLiteral("CIF") : QStringLiteral("FOB"),
        QString::number(n.Operacao) + QStringLiteral(" - ") + operacao,
        usuario};
    // Both lists grow at the front together, which keeps every later pair aligned.
    if (!n.Data.isEmpty()) {
        nomes.prepend(QStringLiteral("Data"));
        valores.prepend(n.Data);
    }

    // The parameters are read back through x, but the note's rows come from n, captured by
    // reference, so the callback must not be kept beyond this function.
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& x) {
        TPaginaRelatorio pagina(pdf, p);
        const auto titulo = [&](const QString& t) {
            pagina.Espaco(6);
            pagina.Linha(t, true, 10);
        };
        pagina.Linha(x.Parametro(QStringLiteral("Vorizira1")), true, 12);
        for (const char* nome : {"Vorizira2", "Vorizira3", "Vorizira4"})
            pagina.Linha(x.Parametro(QString::fromLatin1(nome)));
        pagina.Traco();
        pagina.Linha(QStringLiteral("NOTA FISCAL DE ENTRADA"), true, 13);
        pagina.Linha(n.Identificacao);
        if (!n.Chave.trimmed().isEmpty())
            pagina.Linha(QStringLiteral("Chave de acesso: ") + n.Chave);
        pagina.Linha(QStringLiteral("Operação: ") + x.Parametro(QStringLiteral("Operacao")) +
                     QStringLiteral("    Frete: ") + x.Parametro(QStringLiteral("TipoFrete")) +
                     QStringLiteral("    Lançada por: ") + x.Parametro(QStringLiteral("DesFunLancou")));
        titulo(QStringLiteral("Fornecedor"));
        pagina.Linha(x.Parametro(QStringLiteral("EntRazao")) + QStringLiteral(" (") +
                     x.Parametro(QStringLiteral("EntFantasia")) + QStringLiteral(")"));
        pagina.Linha(QStringLiteral("CNPJ/CPF: ") + FormatarCPFCNPJ(x.Parametro(QStringLiteral("EntCNPJ"))) +
                     QStringLiteral("    IE: ") + x.Parametro(QStringLiteral("EntIE")));
        pagina.Linha(x.Parametro(QStringLiteral("EntRua")) + QStringLiteral(", ") +
                     x.Parametro(QStringLiteral("EntBai")) + QStringLiteral(", ") +
                     x.Parametro(QStringLiteral("EntMun")));
        pagina.Linha(QStringLiteral("Fone: ") + x.Parametro(QStringLiteral("EntFone")) + QStringLiteral("    Fax: ") +
                     x.Parametro(QStringLiteral("EntFax")));
        titulo(QStringLiteral("Itens"));
        // Widths, headings and the texts of each item row must agree in number, six here.
        pagina.Tabela({50, 190, 35, 65, 70, 90},
                      {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Un"),
                       QStringLiteral("Qtde"), QStringLiteral("Unitário"), QStringLiteral("Total")},
                      n.Itens, 3, 8);
        // An empty list of installments drops its title too, as does an empty list of other
        // documents below; the items table is drawn even without rows.
        if (!n.Parcelas.isEmpty()) {
            titulo(QStringLiteral("Parcelas"));
            pagina.Tabela({60, 100, 80}, {QStringLiteral("Parc"), QStringLiteral("Vencimento"), QStringLiteral("Valor")},
                          n.Parcelas, 1, 8);
        }
        if (!n.Outros.isEmpty()) {
            titulo(QStringLiteral("Outros documentos"));
            pagina.Tabela({70, 70, 50, 80, 80},
                          {QStringLiteral("Operação"), QStringLiteral("Número"), QStringLiteral("Série"),
                           QStringLiteral("Emissão"), QStringLiteral("Valor")},
                          n.Outros, 1, 8);
        }
        titulo(QStringLiteral("Totais"));
        // Four totals share a line. The eleven of TotaisNotaEntrada start lines at 0, 4 and 8, and
        // qMin stops the last one at 11, giving lines of 4, 4 and 3.
        for (int i = 0; i < n.Totais.size(); i += 4) {
            QString t;
            for (int j = i; j < qMin(i + 4, int(n.Totais.size())); ++j)
                t += n.Totais[j].first + QStringLiteral(": ") + ValorImpressao(n.Totais[j].second) + QStringLiteral("    ");
            pagina.Linha(t);
        }
        pagina.Espaco(12);
        pagina.Linha(x.Parametro(QStringLiteral("Data")));
    };
    DMImpressao().ExecutarProjetoRave(QStringLiteral("NotaFiscal.RAV"), nomes, valores, desenho, int(n.Itens.size()));
}

// The printer is asked before the keys are checked, so cancelling ends silently even when no note
// is shown.
void ImprimirRascunhoNotaEntrada(const QVariantList& Chaves)
{
    const QString login =
        AbrirConsultaValor(QStringLiteral("select usulogin from usu where usufunparcod=:0"), Sessao().Usuario)
            .toString();
    const QVariant escolha = MostrarEscolhaImpressora(login.toUpper() + QStringLiteral(",n prepare a impressora:"));
    if (!escolha.isValid())
        return;
    // Guards the fixed indexes 0 to 3 below; ChavesNotaEntrada gives either four keys or none.
    // TChaveNota takes the number before the series, so the last two swap: 1, 20, "A", 77 is
    // passed as 1, 20, 77, "A".
    if (Chaves.size() != 4) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return;
    }
    // Lives until the function returns, so it spans both the database check and the draft.
    const TAguarde aguarde(1);
    // The note shown, when it is an entry note not excluded; its keys bound, not written into the text.
    if (ExisteRegistro(QStringLiteral("Select 1 From nf join opnf on opnfnat = 'E' and opnfcod = nfopnfcod and nfsta "
                                      "<> 'EX' and nfempparcod = :0 and nfparcod = :1 and nfserie = :2 and nfnum = :3 "
                                      "Limit 1;"),
                       Chaves))
        ImprimirRascunhoNota({TChaveNota{Chaves[0].toInt(), Chaves[1].toInt(), Chaves[3].toInt(), Chaves[2].toString()}},
                             escolha.toList().value(0).toString(), true, false, false);
    else
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
}

} // namespace tavoren
