#ifndef TEXTESREPRISE_H
#define TEXTESREPRISE_H

// Restart records of the mesh tests, as text.

#include <sstream>
#include <string>

#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"

// The references' record of case 1.
inline std::string RecordRefs(const LesReferences& refs)
{
  std::ostringstream s;
  refs.Ecriture_base_info(s, 1);
  return s.str();
}

// The node's record of case 1.
inline std::string Texte(const Noeud& n)
{
  std::ostringstream s;
  n.Ecriture_base_info(s, 1);
  return s.str();
}

#endif
