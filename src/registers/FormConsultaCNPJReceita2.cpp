/*
 * Looks up a company's registration data by CNPJ in a modal form and copies the answer into a
 * party dataset. ConsultarCNPJReceita is the way in: it fills the document edit from the dataset,
 * blocks in ShowModal and imports only when Confirmado was set. The query button fills the
 * read-only edits, and these edits are the only place the answer is kept, so the import reads it
 * back as text from a form that is closed but still alive. The import itself posts nothing; it
 * leaves the party's row in edit state.
 */
#include "FormConsultaCNPJReceita2.h"

#include "ConsultaCEP.h"
#include "ConsultaCNPJ.h"
#include "EventosConsulta.h"
#include "EventosFormulario.h"
#include "EventosTela.h"
#include "EventosTexto.h"
#include "ProvedorRespostas.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace tavoren {

// The service settings are read once here and reused by each query of this form instance. Both
// buttons only call their click methods, so the same steps can be run directly from code.
TFormConsultaCNPJReceita2::TFormConsultaCNPJReceita2(QWidget* parent)
    : TFormBase(parent)
    , Servicos(ServicosConsulta())
{
    setObjectName(QStringLiteral("FormConsultaCNPJReceita2"));
    const QString titulo = QStringLiteral("CONSULTA CNPJ RECEITA FEDERAL [v23.09.29.01]");
    setWindowTitle(titulo);

    auto* principal = new QVBoxLayout(AreaCliente());
    auto* painel = new QLabel(titulo, AreaCliente());
    painel->setObjectName(QStringLiteral("PanelTitulo"));
    painel->setAlignment(Qt::AlignCenter);
    QFont fonte = painel->font();
    fonte.setBold(true);
    painel->setFont(fonte);
    principal->addWidget(painel);

    auto* linhaCnpj = new QHBoxLayout;
    auto* rotuloCnpj = new QLabel(QStringLiteral("CNPJ (somente números)"), AreaCliente());
    Edit_CNPJ = new QLineEdit(AreaCliente());
    Edit_CNPJ->setObjectName(QStringLiteral("Edit_CNPJ"));
    // Leaves room for a punctuated number although the label asks for digits: 14 digits plus the 4
    // separators of 00.000.000/0000-00 make 18.
    Edit_CNPJ->setMaxLength(18);
    rotuloCnpj->setBuddy(Edit_CNPJ);
    bbComsultar = new QPushButton(QStringLiteral("Consultar"), AreaCliente());
    bbComsultar->setObjectName(QStringLiteral("bbComsultar"));
    bbComsultar->setToolTip(QStringLiteral("Consultar CNPJ na Receita Federal"));
    linhaCnpj->addWidget(rotuloCnpj);
    linhaCnpj->addWidget(Edit_CNPJ, 1);
    linhaCnpj->addWidget(bbComsultar);
    principal->addLayout(linhaCnpj);

    struct Resultado {
        QLineEdit** edit;
        const char* nome;
        const char* rotulo;
        const char* dica;
    };
    // The order of the rows is a contract: bbComsultarClick puts field i of CamposConsultaCNPJ()
    // into the edit of row i. Adding, removing or moving a row here needs the same change in that
    // list, or values land in the wrong edit, and a list longer than this table would index past
    // the end of m_resultados.
    const Resultado resultados[] = {
        {&Edit_Inscricao, "Edit_Inscricao", "Inscrição", "NÚMERO DE INSCRIÇÃO"},
        {&Edit_Situacao, "Edit_Situacao", "Situação", "SITUAÇÃO CADASTRAL"},
        {&Edit_DtSituacao, "Edit_DtSituacao", "Dt. Situação", "DATA DA SITUAÇÃO CADASTRAL"},
        {&Edit_DtAbertura, "Edit_DtAbertura", "Dt. Abertura",
         "COMPROVANTE DE INSCRIÇÃO E DE SITUAÇÃO CADASTRAL DATA DE ABERTURA"},
        {&Edit_Nome, "Edit_Nome", "Nome", "NOME EMPRESARIAL"},
        {&Edit_Fantasia, "Edit_Fantasia", "Fantasia", "TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)"},
        {&Edit_Endereco, "Edit_Endereco", "Endereço", "LOGRADOURO"},
        {&Edit_Numero, "Edit_Numero", "Número", "NÚMERO"},
        {&Edit_Complemento, "Edit_Complemento", "Complemento", "COMPLEMENTO"},
        {&Edit_Cep, "Edit_Cep", "CEP", "CEP"},
        {&Edit_Fone, "Edit_Fone", "Telefone", "TELEFONE"},
        {&Edit_email, "Edit_email", "E-mail", "ENDEREÇO ELETRÔNICO"},
        {&Edit_Bairro, "Edit_Bairro", "Bairro", "BAIRRO/DISTRITO"},
        {&Edit_Minicipio, "Edit_Minicipio", "Município", "MUNICÍPIO"},
        {&Edit_UF, "Edit_UF", "UF", "UF"},
    };
    auto* grade = new QGridLayout;
    int linha = 0;
    for (const Resultado& r : resultados) {
        auto* edit = new QLineEdit(AreaCliente());
        edit->setObjectName(QString::fromLatin1(r.nome));
        edit->setReadOnly(true);
        edit->setToolTip(QString::fromUtf8(r.dica));
        auto* rotulo = new QLabel(QString::fromUtf8(r.rotulo), AreaCliente());
        rotulo->setBuddy(edit);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(edit, linha, 1);
        ++linha;
        *r.edit = edit;
        m_resultados.append(edit);
    }
    principal->addLayout(grade);

    BitBtn1 = new QPushButton(QStringLiteral("Importar dados da Receita"), AreaCliente());
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    principal->addWidget(BitBtn1, 0, Qt::AlignRight);

    connect(bbComsultar, &QPushButton::clicked, this, [this] { bbComsultarClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    resize(640, 560);
}

// The wait cursor is a stack in Qt, so the override has to be undone on both the normal and the
// failing path. It is restored before the error is handled, so that a message does not appear
// under a busy cursor. The edits are written only after the query has returned.
void TFormConsultaCNPJReceita2::bbComsultarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const QHash<QString, QString> dados = ConsultarCNPJ(Edit_CNPJ->text(), Servicos);
        QApplication::restoreOverrideCursor();
        const QStringList& campos = CamposConsultaCNPJ();
        for (int i = 0; i < campos.size(); ++i) {
            // A field absent from the answer yields an empty string, which also wipes what an
            // earlier query left in that edit.
            m_resultados[i]->setText(dados.value(campos[i]));
            // Setting text leaves the cursor at the end; moving it to 0 makes a long value show
            // its beginning.
            m_resultados[i]->setCursorPosition(0);
        }
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        TratarExcecaoAplicacao(this, e);
    }
}

// Confirmado, not the modal result, is what ConsultarCNPJReceita tests afterwards. The visibility
// check lets the method run on a form that was never shown.
void TFormConsultaCNPJReceita2::BitBtn1Click()
{
    Confirmado = true;
    SetModalResult(mrOk);
    if (isVisible())
        close();
}

// The base class runs first and its choice of action is then overridden. Hiding keeps the object
// alive after closing, which the caller relies on: it owns the form through a unique_ptr and still
// reads its flag and edits.
void TFormConsultaCNPJReceita2::FormClose(TCloseAction& Action)
{
    TFormBase::FormClose(Action);
    Action = TCloseAction::caHide;
}

void ImportarDadosReceita(const TFormConsultaCNPJReceita2& Form, TDataSet& Par, bool NovoCliente,
                          QWidget* MunicipioDescricao, QWidget* MunicipioUf)
{
    // Everything that can fail on the data is read before the party is touched.
    const QString textoAbertura = Form.Edit_DtAbertura->text().trimmed();
    QDate abertura;
    if (!textoAbertura.isEmpty()) {
        // The pattern wants two-digit day and month, and impossible dates fail too: "31/02/2020"
        // gives an invalid date and stops the import. An empty text skips this check, and the
        // opening date field is then left as it was.
        abertura = QDate::fromString(textoAbertura, QStringLiteral("dd/MM/yyyy"));
        if (!abertura.isValid())
            throw EConsultaServico(QStringLiteral("A data de abertura \"") + textoAbertura
                                   + QStringLiteral("\" não é uma data válida."));
    }
    // Name and state are matched together because towns in different states can share a name.
    const QString municipio = Form.Edit_Minicipio->text();
    const QString uf = Form.Edit_UF->text();
    const int codigoMunicipio =
        AbrirConsultaValor(QStringLiteral("select muncod from mun where mundes =:0 and munufsigla = :1"),
                           QVariantList{municipio, uf})
            .toInt();
    // The registry may list several numbers ("(11) 3333-4444/ (11) 5555-6666"): the first one is the party's.
    const QString fone = ExtrairDigitos(Form.Edit_Fone->text().section(u'/', 0, 0));
    // Trimming drops the separators left by empty trailing parts: "RUA A", "10" and no complement
    // give "RUA A 10".
    const QString rua = (Form.Edit_Endereco->text() + u' ' + Form.Edit_Numero->text() + u' '
                         + Form.Edit_Complemento->text())
                            .trimmed();

    if (!Par.IsEditing())
        Par.Edit();
    // Only a new client takes its document from the answer, and it is written before the other
    // fields because setting it can end the edit. An existing party keeps the document it has.
    if (NovoCliente) {
        Par.FieldByName(QStringLiteral("parcnpjcpf")).SetAsString(ExtrairDigitos(Form.Edit_Inscricao->text()));
        // The document's check may have refused the row or moved to an existing party: nothing more to write.
        if (!Par.IsEditing())
            return;
    }
    Par.FieldByName(QStringLiteral("pardes")).SetAsString(Form.Edit_Nome->text());
    Par.FieldByName(QStringLiteral("parfan")).SetAsString(Form.Edit_Fantasia->text());
    Par.FieldByName(QStringLiteral("parrua")).SetAsString(rua);
    // The first two digits are the area code and the rest is the number: "(11) 3333-4444" was
    // reduced to "1133334444", which gives "11" and "33334444".
    Par.FieldByName(QStringLiteral("pardddfone")).SetAsString(fone.left(2));
    Par.FieldByName(QStringLiteral("parfone")).SetAsString(fone.mid(2));
    Par.FieldByName(QStringLiteral("paremail")).SetAsString(Form.Edit_email->text());
    Par.FieldByName(QStringLiteral("parcep")).SetAsString(ExtrairDigitos(Form.Edit_Cep->text()));
    Par.FieldByName(QStringLiteral("parbai")).SetAsString(Form.Edit_Bairro->text());
    // Either control may be null, in which case just that text is skipped; the municipality code
    // is written to the party regardless.
    if (MunicipioDescricao)
        DefinirTextoControle(MunicipioDescricao, municipio);
    if (MunicipioUf)
        DefinirTextoControle(MunicipioUf, uf);
    Par.FieldByName(QStringLiteral("parmuncod")).SetAsInteger(codigoMunicipio);
    Par.FieldByName(QStringLiteral("parpaiscod")).SetAsInteger(1058);
    if (abertura.isValid())
        Par.FieldByName(QStringLiteral("par_dt_abertura_sefaz")).SetAsDate(abertura);
}

// Returns false when the form was closed without importing, with the dataset's fields untouched.
// True means the import ran to its end or stopped early at the document check; a bad opening date
// leaves as an exception instead.
bool ConsultarCNPJReceita(TDataSet& Par, bool NovoCliente, QWidget* MunicipioDescricao, QWidget* MunicipioUf)
{
    TField& documento = Par.FieldByName(QStringLiteral("parcnpjcpf"));
    // The destructor gives the focus back to the document's control on every exit: cancel, import
    // or exception. Being declared before the form, it is destroyed after it, so the form is
    // already gone when the focus moves.
    struct Foco {
        TField& campo;
        ~Foco() { campo.FocusControl(); }
    } foco{documento};
    auto form = std::make_unique<TFormConsultaCNPJReceita2>();
    form->Edit_CNPJ->setText(ExtrairDigitos(documento.AsString()));
    form->raise();
    form->ShowModal();
    if (!form->Confirmado)
        return false;
    ImportarDadosReceita(*form, Par, NovoCliente, MunicipioDescricao, MunicipioUf);
    return true;
}

} // namespace tavoren
