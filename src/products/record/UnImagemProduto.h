#pragma once
// A product's picture: a JPEG file whose full path is pro.proarqfoto. The frame shows a file; the choice dialog
// picks (or clears) the picture of a product being edited; the show dialog only shows it; the service copies a
// chosen file into the company's image folder under a name made from the product's code.
//
//     TServicoSalvarImagemProduto s(confdirinst, arquivoEscolhido, nomeImagem);   // checks the folders
//     s.GravarEm(QPro["proarqfoto"]);   // copies, then stores the path; on a failure the field keeps its path

#include "framework/widgets/UnBase.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace tavoren {

class TField;

class TFrameImgPro : public QFrame {
    Q_OBJECT
public:
    explicit TFrameImgPro(QWidget* parent = nullptr);

    // Clears the picture; an empty path leaves it empty; a file that is not there (or cannot be read as a picture)
    // throws "O arquivo de imagem "<path>" não existe ou não está acessivel".
    void CarregarImagem(const QString& Caminho);
    bool TemImagem() const;

    QLabel* imgPro;
};

class TFormSelecionarImagem : public TFormBase {
    Q_OBJECT
public:
    explicit TFormSelecionarImagem(QWidget* parent = nullptr);

    // Keeps the path and shows it; "&Salvar" and "&Limpar" only with a picture. A missing file is shown as a
    // warning and leaves the path to be changed or cleared.
    void CarregarImagem(const QString& Caminho);
    const QString& Caminho() const { return m_caminho; }
    // True only when closed with "&OK".
    bool Ok() const { return m_ok; }

    TFrameImgPro* FrameImgPro1;
    QPushButton *btnBuscar, *btnLimpar, *btnSalvar, *btnOk, *btnCancelar;

    void btnBuscarClick();
    void btnLimparClick();
    void btnSalvarClick();

private:
    void DefinirSemImagem(bool SemImagem);

    QString m_caminho;
    bool m_ok = false;
};

class TFormExibirImagem : public TFormBase {
    Q_OBJECT
public:
    explicit TFormExibirImagem(QWidget* parent = nullptr);
    void CarregarImagem(const QString& Caminho);

    TFrameImgPro* FrameImgPro1;

private:
    QString m_caminho;
};

class TServicoSalvarImagemProduto {
public:
    // Checks the base folder and the code, and creates the image folder (one level: "<base>/tavoren" must be there).
    TServicoSalvarImagemProduto(const QString& PastaBase, const QString& Arquivo, const QString& Codigo);

    // Copies the source into the image folder under ObterNomeArquivo(); nothing when the source already is that
    // file. The copy goes to a temporary name and then replaces the stored file, so a failure (source gone, folder
    // not writable) throws and leaves the stored picture as it was.
    void Salvar() const;
    // Salvar, then the field takes ObterCaminhoArquivo(); a failure leaves the field's path.
    void GravarEm(TField& Campo) const;

    QString ObterCaminhoArquivo() const;
    // The code and the source file's extension, with its dot.
    QString ObterNomeArquivo() const;
    QString ObterPastaImagens() const;

private:
    QString m_pastaBase, m_arquivo, m_codigo;
};

} // namespace tavoren
