/*
 * Turns the controls of a filter screen into the parameters of its report, driven by a table with
 * one row per parameter. MontarRelatorio builds the controls, then TFiltrosRelatorio::Preparar
 * gives them their first state and may lock the representative. A print click has Montar walk the
 * table and encode each row for the chosen road. The lines then go to the print manager as one
 * text when an operation is named, otherwise into a viewer request. A single refused filter stops
 * the whole request.
 */
#include "UnFormBaseRelFiltros.h"

#include "UnRelatorioJasper.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosMensagem.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <array>

namespace tavoren {

namespace {

// Compared exactly, accent included, with the trimmed text of a code edit; it stands for a list of
// codes kept in the description edit.
const QString kVarios = QStringLiteral("VÁRIOS");

// A combo is asked for its current index, an option group for its "ItemIndex" property. A missing
// control gives -1, the same as nothing chosen.
int IndiceEscolhido(const QWidget* w)
{
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentIndex();
    return w ? w->property("ItemIndex").toInt() : -1;
}

// The caption a refusal names the filter by: its label's text without the accelerator.
QString Legenda(const QWidget* w)
{
    // For "EditEmp" the label looked up is "Label_EditEmp"; a text of "&Empresa:" would give
    // "Empresa". Without a label the control's own name is used. The label itself is not changed,
    // as text() returns a copy.
    if (const auto* l = w->window()->findChild<QLabel*>(QStringLiteral("Label_") + w->objectName()))
        return l->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
    return w->objectName();
}

bool SoCodigos(const QString& texto, bool varios)
{
    // "12" passes both patterns, "1,5,7" only the list; "-3", "1,,5" and an empty text pass
    // neither, so callers test for empty first.
    static const QRegularExpression um(QStringLiteral("^\\d+$"));
    static const QRegularExpression lista(QStringLiteral("^\\d+(,\\d+)*$"));
    return (varios ? lista : um).match(texto).hasMatch();
}

} // namespace

TFormBaseRelFiltros::TFormBaseRelFiltros(QWidget* parent) : TFormBase(parent) {}

void TFormBaseRelFiltros::MontarRelatorio(const TDeclaracaoTela& Declaracao,
                                          const std::vector<TParametroRelatorio>& Parametros, const QString& Relatorio,
                                          const QStringList& EscolhaMultipla, const char* EditRepresentante,
                                          const QString& OperacaoGerenciador)
{
    // The controls must exist before Filtros.Preparar, which finds them by object name.
    Tela.Construir(AreaCliente(), Declaracao, Fontes);
    m_relatorio = Relatorio;
    m_operacao = OperacaoGerenciador;
    Filtros.Preparar(this, Parametros, EscolhaMultipla, EditRepresentante);
}

std::optional<QList<QPair<QString, QString>>> TFormBaseRelFiltros::MontarParametros(TCaminhoRelatorio Caminho) const
{
    return Filtros.Montar(Caminho);
}

void TFiltrosRelatorio::Preparar(QWidget* Tela, const std::vector<TParametroRelatorio>& Parametros,
                                 const QStringList& EscolhaMultipla, const char* EditRepresentante)
{
    m_tela = Tela;
    m_parametros = Parametros;
    // The product hierarchy, on a screen that has its four levels: each level's list under the upper ones, a choice
    // filling the levels above and clearing those below.
    std::array<TCriadorLookUpDepartamentalizacao::TNivel, 4> niveis{};
    // Counts the complete levels and is also the slot being filled. It moves on only when code,
    // description and button are all found, so an incomplete try is overwritten by the next name:
    // without "EditSCat", slot 3 is filled again from "EditScat".
    int achados = 0;
    // Some screens name the last level "EditScat".
    for (const char* nome : {"EditDepp", "EditSecp", "EditCat", "EditSCat", "EditScat"}) {
        // There are five names for four slots; going on after the fourth would write past the end
        // of niveis.
        if (achados == 4)
            break;
        const QString codigo = QString::fromLatin1(nome);
        // mid(4) drops "Edit": "EditDepp" goes with "EditDeppDes" and "bbDepp".
        niveis[achados] = {Tela->findChild<QLineEdit*>(codigo), Tela->findChild<QLineEdit*>(codigo + QStringLiteral("Des")),
                           Tela->findChild<QAbstractButton*>(QStringLiteral("bb") + codigo.mid(4))};
        if (niveis[achados].Codigo && niveis[achados].Descricao && niveis[achados].Botao)
            ++achados;
    }
    if (achados == 4)
        new TCriadorLookUpDepartamentalizacao(niveis[0], niveis[1], niveis[2], niveis[3]);
    // Read once, so that the pickers all start from the same instant.
    const QDateTime agora = ObterDataHoraServidor();
    // A date-only edit keeps its value in UTC: the server's local date is given as a date, or an evening after
    // 21:00 here would open on tomorrow.
    for (QDateTimeEdit* d : Tela->findChildren<QDateTimeEdit*>())
        if (qobject_cast<QDateEdit*>(d))
            d->setDate(agora.date());
        else
            d->setDateTime(agora);
    // The lookup is found as a child object of its edit. A name with no edit, or an edit with no
    // lookup, is passed over silently.
    for (const QString& nome : EscolhaMultipla)
        if (auto* e = Tela->findChild<QLineEdit*>(nome))
            if (auto* l = e->findChild<TCriadorLookup*>())
                l->EscolhaMultipla = true;
    // Every option group opens on its first item.
    for (QGroupBox* g : Tela->findChildren<QGroupBox*>())
        if (g->property("ItemIndex").toInt() < 0)
            if (auto* b = g->findChild<QRadioButton*>(g->objectName() + QStringLiteral("_0")))
                b->setChecked(true);
    // The lock needs all three: a name given, an edit found under it and a user without the
    // privilege. The assignment inside the condition keeps the edit, and the privilege is asked
    // for only once the edit is there.
    if (EditRepresentante &&
        (m_representante = Tela->findChild<QLineEdit*>(QString::fromLatin1(EditRepresentante))) &&
        !ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()) {
        // From here on Montar takes the representative's code from the session and no longer from
        // the edit.
        m_travado = true;
        m_representante->setText(QString::number(Sessao().Usuario));
        if (auto* l = m_representante->findChild<TCriadorLookup*>()) {
            // SairCodigo takes no argument, so the user's code has to be in the edit before this
            // call.
            l->SairCodigo();
            // Its button, whatever the case of its name ("EditRca" and "bbRCA").
            const QString botao = QStringLiteral("bb") + m_representante->objectName().mid(4);
            // findChild matches names exactly, hence the walk over the buttons with a comparison
            // that ignores case.
            for (QAbstractButton* b : Tela->findChildren<QAbstractButton*>())
                if (b->objectName().compare(botao, Qt::CaseInsensitive) == 0)
                    b->setEnabled(false);
        }
        // Stands outside the lookup's branch, so an edit without a lookup becomes read-only as
        // well.
        m_representante->setReadOnly(true);
    }
}

void TFiltrosRelatorio::Iniciar(std::initializer_list<std::pair<const char*, int>> Estados)
{
    // Call it after Preparar, which sets m_tela and would put the option groups without a choice
    // on their first item. For an option group the value picks the button by name: {"rgTipo", 2}
    // checks "rgTipo_2". The warning also appears when the group exists but has no such item.
    for (const auto& [nome, valor] : Estados) {
        QWidget* w = m_tela->findChild<QWidget*>(QString::fromLatin1(nome));
        if (auto* c = qobject_cast<QComboBox*>(w))
            c->setCurrentIndex(valor);
        else if (auto* b = qobject_cast<QCheckBox*>(w))
            b->setChecked(valor != 0);
        else if (auto* s = qobject_cast<QSpinBox*>(w))
            s->setValue(valor);
        else if (auto* r = w ? w->findChild<QRadioButton*>(w->objectName() + QStringLiteral("_%1").arg(valor)) : nullptr)
            r->setChecked(true);
        else
            qWarning("TFiltrosRelatorio::Iniciar: no control %s", nome);
    }
}

std::optional<QList<QPair<QString, QString>>> TFiltrosRelatorio::Montar(TCaminhoRelatorio Caminho,
                                                                        const std::vector<TParametroRelatorio>* Outra) const
{
    QList<QPair<QString, QString>> linhas;
    // Outra replaces the table for this call only; the lock and ValorProprio apply to it just the
    // same.
    for (const TParametroRelatorio& p : Outra ? *Outra : m_parametros) {
        const QString nome = QString::fromLatin1(p.Nome);
        // Marcados holds several names in Controle, so it cannot be looked up as one and is split
        // in its own case. For a row without a control w stays null.
        QWidget* w = p.Controle && p.Codificacao != TCodificacao::Marcados
                         ? m_tela->findChild<QWidget*>(QString::fromLatin1(p.Controle))
                         : nullptr;
        // At most one of these three casts succeeds for the usual controls; a null w or another
        // type leaves null pointers, and the cases below fall back to their empty, "0" or
        // unchecked value.
        const auto* edit = qobject_cast<const QLineEdit*>(w);
        const auto* check = qobject_cast<const QAbstractButton*>(w);
        const auto* data = qobject_cast<const QDateTimeEdit*>(w);
        const QString texto = edit ? edit->text().trimmed() : QString();
        QString valor;
        // Inside this switch "break" goes on to the rule for empty values and appends the line,
        // while "continue" belongs to the loop and drops the parameter altogether.
        switch (p.Codificacao) {
        case TCodificacao::Texto:
            valor = edit ? texto : qobject_cast<const QComboBox*>(w) ? static_cast<const QComboBox*>(w)->currentText()
                                                                        : QString();
            break;
        case TCodificacao::TextoOuZero:
            valor = texto.isEmpty() ? QStringLiteral("0") : texto;
            break;
        case TCodificacao::Representante:
        case TCodificacao::RepresentanteCodigos:
            // The locked value skips the code check below, as it comes from the session and not
            // from a text.
            if (m_travado) {
                valor = QString::number(Sessao().Usuario);
                break;
            }
            // Without the lock the representative is an ordinary code edit: Representante reads as
            // Codigo, RepresentanteCodigos as Codigos.
            [[fallthrough]];
        case TCodificacao::Codigo:
        case TCodificacao::Codigos:
        case TCodificacao::CodigoVazio:
        case TCodificacao::CodigosVazio: {
            const bool multipla = p.Codificacao == TCodificacao::Codigos || p.Codificacao == TCodificacao::CodigosVazio ||
                                  p.Codificacao == TCodificacao::RepresentanteCodigos;
            const bool vazio = p.Codificacao == TCodificacao::CodigoVazio || p.Codificacao == TCodificacao::CodigosVazio;
            // With a single-code encoding the same word is taken as a code and refused below.
            const bool varios = multipla && texto == kVarios;
            if (varios) {
                // w cannot be null here: texto equals kVarios only when an edit was found.
                const QString des = p.Descricao ? QString::fromLatin1(p.Descricao) : w->objectName() + QStringLiteral("Des");
                const auto* d = m_tela->findChild<QLineEdit*>(des);
                // Blanks are removed to suit the list pattern: "1, 5, 7" becomes "1,5,7".
                valor = d ? d->text().remove(QLatin1Char(' ')) : QString();
            } else
                valor = texto;
            // Empty text is not an error. A list is accepted only from the description edit: "1,5"
            // typed straight into the code edit has varios false and is refused.
            if (!valor.isEmpty() && !SoCodigos(valor, varios)) {
                MostrarMensagem(QStringLiteral("O código informado em \"%1\" não é válido: %2. Informe o código ou "
                                               "escolha-o na pesquisa.")
                                    .arg(Legenda(w), texto),
                                tmAdvertencia);
                // Gives up the whole request, including the lines already gathered, so no report
                // runs with a filter missing.
                return std::nullopt;
            }
            // Empty stays empty only for CodigoVazio and CodigosVazio on the print manager's road;
            // otherwise it becomes "0".
            if (valor.isEmpty() && !(vazio && Caminho == TCaminhoRelatorio::Gerenciador))
                valor = QStringLiteral("0");
            break;
        }
        case TCodificacao::Inteiro: {
            if (const auto* s = qobject_cast<const QSpinBox*>(w)) {
                valor = QString::number(s->value());
                break;
            }
            // Text that is no whole number, or does not fit 64 bits, gives 0: "007" is sent as
            // "7", "12a" as "0".
            bool ok = false;
            const qint64 n = texto.toLongLong(&ok);
            valor = QString::number(ok ? n : 0);
            break;
        }
        case TCodificacao::Contendo:
            valor = texto.isEmpty() ? QStringLiteral("0") : QLatin1Char('%') + texto + QLatin1Char('%');
            break;
        case TCodificacao::SimNao:
            valor = check && check->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
            break;
        case TCodificacao::Crescente:
            valor = check && check->isChecked() ? QStringLiteral("A") : QStringLiteral("D");
            break;
        case TCodificacao::TipoOuZero:
            // A row without a code sends "0" even when checked, rather than reading from an empty
            // list.
            valor = check && check->isChecked() && !p.Codigos.isEmpty() ? p.Codigos.first() : QStringLiteral("0");
            break;
        case TCodificacao::Marca1:
            if (!check || !check->isChecked())
                continue;
            valor = QStringLiteral("1");
            break;
        case TCodificacao::Indice:
            // Nothing chosen, or no control, is sent as "-1"; IndiceMais1 turns that into "0" and
            // the first item into "1".
            valor = QString::number(IndiceEscolhido(w));
            break;
        case TCodificacao::IndiceMais1:
            valor = QString::number(IndiceEscolhido(w) + 1);
            break;
        case TCodificacao::TabelaCodigo: {
            const int i = IndiceEscolhido(w);
            // With Codigos {"A", ""} item 0 sends "A" and item 1 of a combo its own text. An
            // option group has no such fallback: its value stays empty and meets the rule after
            // the switch.
            if (i >= 0 && i < p.Codigos.size() && !p.Codigos.at(i).isEmpty())
                valor = p.Codigos.at(i);
            else if (const auto* c = qobject_cast<const QComboBox*>(w))
                valor = c->currentText();
            break;
        }
        case TCodificacao::Data:
            valor = data ? data->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
            break;
        case TCodificacao::DataCurta:
            valor = data ? data->date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
            break;
        case TCodificacao::Usuario:
            valor = QString::number(Sessao().Usuario);
            break;
        case TCodificacao::Marcados: {
            QStringList marcados;
            const QStringList nomes = QString::fromLatin1(p.Controle).split(QLatin1Char(','));
            // Names and codes pair up by position, and a surplus on either side is ignored. With
            // "cbA,cbB,cbC" and codes 1, 2, 3, checking the first and last gives "1,3". The names
            // are not trimmed, so Controle must have no blanks around its commas.
            for (int i = 0; i < nomes.size() && i < p.Codigos.size(); ++i)
                if (const auto* b = m_tela->findChild<QAbstractButton*>(nomes.at(i)); b && b->isChecked())
                    marcados << p.Codigos.at(i);
            valor = marcados.join(QLatin1Char(','));
            break;
        }
        case TCodificacao::ItemOuNada: {
            const auto* c = qobject_cast<const QComboBox*>(w);
            // Covers a combo with no choice (-1) as well as its first item.
            if (!c || c->currentIndex() <= 0)
                continue;
            valor = c->currentText();
            break;
        }
        case TCodificacao::TextoSemBrancos: {
            const auto* c = qobject_cast<const QComboBox*>(w);
            // Trimmed before the replacement, so blanks at the ends do not turn into underscores.
            valor = c ? c->currentText().trimmed() : texto;
            valor.replace(QLatin1Char(' '), QLatin1Char('_'));
            if (valor.isEmpty())
                valor = QStringLiteral("0");
            break;
        }
        case TCodificacao::MarcaCodigos:
            // value() gives an empty string when the list is too short, where at() would require
            // the index to exist.
            valor = p.Codigos.value(check && check->isChecked() ? 0 : 1);
            break;
        case TCodificacao::Proprio: {
            // A screen that uses Proprio must set ValorProprio: without it the request is refused
            // here with no message.
            const auto v = ValorProprio ? ValorProprio(p) : std::optional<QString>();
            if (!v)
                return std::nullopt;
            valor = *v;
            break;
        }
        }
        // The viewer and the server take no empty value; the print manager gets it as it is.
        if (valor.isEmpty() && Caminho != TCaminhoRelatorio::Gerenciador)
            valor = QStringLiteral("0");
        linhas.append({nome, valor});
    }
    return linhas;
}

std::optional<QString> TFormBaseRelFiltros::TextoGerenciador() const
{
    const auto linhas = MontarParametros(TCaminhoRelatorio::Gerenciador);
    if (!linhas)
        return std::nullopt;
    QStringList pares;
    for (const auto& [nome, valor] : *linhas)
        pares << nome + QLatin1Char('=') + valor;
    return pares.join(QLatin1Char('&'));
}

bool TFormBaseRelFiltros::PreencherRequisicao(TRelatorioJasper& Requisicao) const
{
    // The viewer and the server read the lines alike.
    const auto linhas = MontarParametros(TCaminhoRelatorio::Visualizador);
    // The request is touched only after the whole table was accepted, so a refusal leaves
    // Requisicao as it was.
    if (!linhas)
        return false;
    for (const auto& [nome, valor] : *linhas)
        Requisicao.AdicionarParametro(nome, valor);
    return true;
}

int TFormBaseRelFiltros::TipoSaida() const
{
    // A screen without "rgFormato", or with nothing chosen in it, gives -1, which is raised to 0.
    return qMax(0, IndiceEscolhido(findChild<QWidget*>(QStringLiteral("rgFormato"))));
}

void TFormBaseRelFiltros::bbImprimirClick()
{
    // A named operation takes the click entirely: neither the viewer nor the "Formato" choice is
    // used, even when a filter is refused.
    if (!m_operacao.isEmpty()) {
        if (const auto texto = TextoGerenciador())
            MostrarGerenciadorImpressao(m_operacao, *texto);
        return;
    }
    // m_relatorio is read at the click, so the name last given to DefinirRelatorio is the one that
    // runs.
    TRelatorioVisualizador r(m_relatorio);
    if (PreencherRequisicao(r))
        r.Executar(TipoSaida());
}

void TFormBaseRelFiltros::ImprimirCom(const std::vector<TParametroRelatorio>& Parametros, const QString& Relatorio,
                                      const QString& Operacao)
{
    // Decides by its own argument, not by m_operacao, and leaves the screen's report and operation
    // unchanged for the next bbImprimirClick.
    if (!Operacao.isEmpty()) {
        const auto linhas = Filtros.Montar(TCaminhoRelatorio::Gerenciador, &Parametros);
        if (!linhas)
            return;
        QStringList pares;
        for (const auto& [nome, valor] : *linhas)
            pares << nome + QLatin1Char('=') + valor;
        MostrarGerenciadorImpressao(Operacao, pares.join(QLatin1Char('&')));
        return;
    }
    const auto linhas = Filtros.Montar(TCaminhoRelatorio::Visualizador, &Parametros);
    if (!linhas)
        return;
    TRelatorioVisualizador r(Relatorio);
    for (const auto& [nome, valor] : *linhas)
        r.AdicionarParametro(nome, valor);
    // The further button shares the "Formato" choice of the main one.
    r.Executar(TipoSaida());
}

void TFormBaseRelFiltros::EditValorExit()
{
    // Acts only on an edit named "EditValor". A text without a comma is not written back, and
    // later commas stay: "1,234,5" becomes "1.234,5".
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("EditValor"))) {
        QString t = e->text();
        const qsizetype i = t.indexOf(QLatin1Char(','));
        if (i >= 0)
            e->setText(t.replace(i, 1, QLatin1Char('.')));
    }
}

} // namespace tavoren
