#ifndef LESMAILLAGESDEUX_H
#define LESMAILLAGESDEUX_H

// Two meshes for the collection fixture of LesMaillagesLu.h: "cube" (one hexahedron) and
// "barre" (two), each with its reference file.

#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"

// The command file of the two meshes.
inline const char* const info_deux = "< cube.kor\n< cube.lis\n< barre.kor\n< barre.lis\nTYPE_DE_CALCUL\n";

// Writes the two meshes and their references in the working directory.
inline void EcritDeux()
{
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  RepertoireTemporaire::Ecrire("cube.lis", "N_x0 1 3 5 7\n");
  RepertoireTemporaire::Ecrire("barre.kor", Barre("barre", 2, 5.));
  RepertoireTemporaire::Ecrire("barre.lis", "N_x0 1 4 7 10\nE_droite 2\n");
}

#endif
