"""Reading SVG files and attribute values."""

import re
import xml.etree.ElementTree as ElementTree

NAMESPACE = "http://www.w3.org/2000/svg"
NUMBER = r"[-+]?(?:\d*\.\d+|\d+\.?)(?:e[-+]?\d+)?"

_XML_NAMESPACE = "{http://www.w3.org/XML/1998/namespace}"


def parse(path):
    """The root of a file, with plain tag and attribute names."""
    root = ElementTree.parse(path).getroot()
    for element in root.iter():
        element.tag = _plain(element.tag)
        element.attrib = {_plain(name): value for name, value in element.items()}
    return root


def numbers(text):
    return [float(number) for number in re.findall(NUMBER, text)]


def take(element, names):
    """Removes the named attributes from an element and returns those that it had."""
    return {name: element.attrib.pop(name) for name in names if name in element.attrib}


def _plain(name):
    return name if name.startswith(_XML_NAMESPACE) else name.rpartition("}")[2]
