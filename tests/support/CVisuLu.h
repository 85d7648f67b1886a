#ifndef CVISULU_H
#define CVISULU_H

// A .CVisu file written in a temporary directory and opened for reading, positioned on
// its first record after a head line put in front of the given text. Ecrire() reopens
// the reader for writing.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"

struct CVisuLu
{
  // seul: the object makes its own global parameters and temporary directory; false
  // when a test already has them (a mesh collection read before, say).
  explicit CVisuLu(const std::string& texte, bool seul = true)
  {
    if (seul)
    {
      para = std::make_unique<ParaGlob>();
      rep = std::make_unique<RepertoireTemporaire>();
    }
    RepertoireTemporaire::Ecrire("calc.info", "TYPE_DE_CALCUL\n");
    lec = Lecteur("calc");
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    Relecture(texte);
  }
  // Reopens the file for writing (emptied); Relire() reads what was written.
  void Ecrire() { lec->Fermeture_CommandeVisu(); lec->Ouverture_CommandeVisu("ecriture"); }
  std::string Relire()
  {
    lec->Fermeture_CommandeVisu();
    std::ifstream f("calc.CVisu");
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  // Puts text back in the file and positions on its first record; no order error is kept.
  void Relecture(const std::string& texte)
  {
    lec->Fermeture_CommandeVisu();
    lec->Efface_erreur_CVisu();
    RepertoireTemporaire::Ecrire("calc.CVisu", "debut_fichier_commande_visu\n" + texte + "\n");
    lec->Ouverture_CommandeVisu("lecture");
    lec->NouvelleDonneeCVisu();  // the head
    lec->NouvelleDonneeCVisu();  // first record of the text
  }
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<RepertoireTemporaire> rep;
  std::unique_ptr<UtilLecture> lec;
};

#endif
