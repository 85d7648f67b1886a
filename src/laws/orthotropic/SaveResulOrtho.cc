/*
 * Writes and reads the portions of restart text that the orthotropic point records have in common:
 * key, frame, flag and moduli. A derived record calls Ecriture_repere, writes its tensors, then
 * calls Ecriture_para_loi; reading follows the same sequence with Lecture_addi between frame and
 * tensors. The moduli functions for restart dereference para_loi, so the caller must have created
 * it.
 */
#include "laws/orthotropic/SaveResulOrtho.h"

#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"

std::streamsize SaveResulOrtho::Ecriture_repere(std::ostream& sort, int cas, const char* cle, const char* classe,
                                                bool avec_locaux) const
{
  KV_VERIF(cas == 1 || cas == 2, "\n cas non considere !!: cas= " << cas << "\n   " << classe
                                                                 << "::Ecriture_base_info(...");
  // The restart precision stays set on return because the caller still has tensors to write; the
  // caller must restore the value returned.
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << cle;
  repere.Ecriture(sort, cas);
  // The two forms differ by a blank or a line break, which extraction skips, so Lecture_addi reads
  // both alike.
  sort << (cas == 1 ? " addi: " : "\n addi: ");
  sort << (avec_locaux ? "1 " : "0 ");
  return ancienne;
}

void SaveResulOrtho::Ecriture_para_loi(std::ostream& sort) const
{
  sort << "\n para_loi: ";
  para_loi->Ecrit(sort);
  sort << " ";
}

void SaveResulOrtho::Lecture_repere(std::istream& ent, int cas, const char* cle, const char* classe)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == cle, "\nErreur : on attendait le mot cle: " << cle << " "
                                                                << " et on a lue " << mot << " " << classe
                                                                << "::Lecture_base_info\n");
  KV_VERIF(cas == 1 || cas == 2, "\n cas non considere !!: cas= " << cas);
  repere.Lecture(ent, cas, classe);
}

bool SaveResulOrtho::Lecture_addi(std::istream& ent, const char* classe)
{
  std::string mot;
  int addi = 0;
  ent >> mot >> addi;
  // The label is not compared, it only appears in the message. From " addi: 1 " mot takes "addi:"
  // and the result is true; a flag of 2 stops the run.
  KV_VERIF(!ent.fail() && (addi == 0 || addi == 1),
           "\nErreur : indicateur addi illisible ou incorrect apres " << mot << " " << classe
                                                                       << "::Lecture_base_info\n");
  return addi == 1;
}

void SaveResulOrtho::Lecture_para_loi(std::istream& ent, int nb, const char* classe, bool verif_flot)
{
  std::string mot;
  ent >> mot;
  para_loi->Lecture(ent);
  // The size is tested after the read, on the vector as the stream left it.
  KV_VERIF((!verif_flot || !ent.fail()) && para_loi->Taille() == nb,
           "\nErreur : para_loi doit avoir " << nb << " composantes, on en a lue " << para_loi->Taille() << " "
                                             << classe << "::Lecture_base_info\n");
}

void SaveResulOrtho::Affiche_para_loi(int nb) const
{
  if (para_loi)
  {
    std::cout << "\n para_loi: ";
    // Components are numbered from 1, and nb must not exceed the size of para_loi.
    for (int i = 1; i <= nb; ++i) std::cout << " coef(" << i << ")= " << (*para_loi)(i);
    std::cout << " ";
  }
}
